# shellcheck shell=bash disable=SC2154 # work, X0, Y0, WIDTH, HEIGHT: set by tools/jeu_xvfb.sh
# For the scripts that drive the built game with tools/jeu_xvfb.sh and compare what it shows pixel
# for pixel: the game started with the fixed seed of graine_fixe.c, so that its codes and the rows
# played against them are the same on every run, and pictures of its window. Source it after
# tools/jeu_xvfb.sh, once dossier_de_travail has made $work, then:
#
#   graine_fixe JEU            builds graine_fixe.c into $work for the executable JEU (the copy
#                              that will run: it must hold Jeu::GraineParDefaut)
#   lance_jeu_fixe JEU         lance_jeu with the seed preloaded; fails unless the game drew it
#   photo FILE [ZONE]          the game's window as it is on screen now, menus over it included
#                              (or ZONE of the screen, WxH+X+Y)
#   photo_stable FILE [ZONE]   the same once it holds still (one picture for 0.4 s)
#   ecart A B                  prints how many pixels differ between two pictures
#   attend_photo REF [S]       waits (15 s unless given) until the window shows REF; says where it
#                              differs and fails otherwise
#   loin                       the pointer away from every window, where it lights nothing up

# A picture whose pixels are all the same for this long counts as still, in milliseconds.
PHOTO_IMMOBILE_MS=400

graine_fixe() {
    local jeu="$1" fonction asan
    fonction="$(nm --defined-only -S "$jeu" 2>/dev/null |
        awk '$4 == "_ZN6tavrel3Jeu15GraineParDefautEv" && !f { print $1 ":" $2; f = 1 }')"
    [ -n "$fonction" ] || { echo "FAIL: no Jeu::GraineParDefaut in $jeu (stripped?)"; return 1; }
    cc -O2 -shared -fPIC -Wall -Wextra -Werror -o "$work/graine_fixe.so" \
        "$(dirname "${BASH_SOURCE[0]}")/graine_fixe.c" -ldl -lpthread ||
        { echo "FAIL: graine_fixe.c does not build"; return 1; }
    export TAVREL_GRAINE_FONCTION="$fonction" TAVREL_GRAINE_JOURNAL="$work/graines.txt"
    graine_preload="$work/graine_fixe.so"
    # A sanitized build wants its runtime first among the libraries loaded.
    asan="$(ldd "$jeu" 2>/dev/null | awk '$1 ~ /^libasan\.so/ && !f { print $3; f = 1 }')"
    [ -z "$asan" ] || graine_preload="$asan:$graine_preload"
}

lance_jeu_fixe() {
    local avant=0
    [ ! -e "$TAVREL_GRAINE_JOURNAL" ] || avant="$(wc -l <"$TAVREL_GRAINE_JOURNAL")"
    jeu_preload="$graine_preload" lance_jeu "$1" || return 1
    [ "$(wc -l <"$TAVREL_GRAINE_JOURNAL" 2>/dev/null || echo 0)" -gt "$avant" ] ||
        { echo "FAIL: the game did not draw the fixed seed"; return 1; }
}

photo() {
    import -window root -crop "${2:-${WIDTH}x${HEIGHT}+${X0}+${Y0}}" +repage "$1" 2>/dev/null
}

photo_stable() {
    local fichier="$1" zone="${2:-}" precedente="" depuis=0
    # shellcheck disable=SC2317 # called through wait_for
    _photo_immobile() {
        local s maintenant
        photo "$fichier.prise.png" ${zone:+"$zone"} || return 1
        s="$(identify -format '%#' "$fichier.prise.png")"
        maintenant=$(($(date +%s%N) / 1000000))
        if [ "$s" != "$precedente" ]; then
            precedente="$s"
            depuis=$maintenant
            return 1
        fi
        [ $((maintenant - depuis)) -ge "$PHOTO_IMMOBILE_MS" ]
    }
    wait_for 20 _photo_immobile || { echo "FAIL: the window does not hold still"; return 1; }
    mv "$fichier.prise.png" "$fichier"
}

ecart() {
    local ae
    # compare says 1 when the pictures differ and 2 when it cannot compare them (sizes).
    ae="$(compare -metric AE "$1" "$2" null: 2>&1)" || [ $? -eq 1 ] || ae="not comparable: $ae"
    echo "$ae"
}

attend_photo() {
    local ref="$1" essai="$work/attendue.png"
    # shellcheck disable=SC2317 # called through wait_for
    _montre_ref() { photo "$essai" && [ "$(ecart "$ref" "$essai")" = 0 ]; }
    wait_for "${2:-15}" _montre_ref && return 0
    echo "FAIL: the window is not ${ref##*/}: $(ecart "$ref" "$essai") pixels differ, within" \
        "$(convert "$ref" "$essai" -compose difference -composite -colorspace gray \
            -threshold 0 -format '%@' info: 2>/dev/null)"
    return 1
}

loin() { xdotool mousemove 1023 767; }
