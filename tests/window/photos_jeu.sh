# shellcheck shell=bash disable=SC2154 # work, X0, Y0, WIDTH, HEIGHT: set by tools/jeu_xvfb.sh
# For the scripts that drive the built game with tools/jeu_xvfb.sh and compare what it shows pixel
# for pixel: every game numbered NUMERO_FIXE (TAVREL_NUMERO_PARTIE), so that its codes and the
# rows played against them are the same on every run, and pictures of its window. Source it after
# tools/jeu_xvfb.sh, once dossier_de_travail has made $work, then:
#
#   numero_fixe                every game started from here on takes the number NUMERO_FIXE
#   lance_jeu_fixe JEU         lance_jeu; fails unless the game took the number
#   photo FILE [ZONE]          the game's window as it is on screen now, menus over it included
#                              (or ZONE of the screen, WxH+X+Y)
#   photo_stable FILE [ZONE]   the same once it holds still (one picture for 0.4 s)
#   ecart A B                  prints how many pixels differ between two pictures
#   attend_photo REF [S]       waits (15 s unless given) until the window shows REF; says where it
#                              differs and fails otherwise
#   loin                       the pointer away from every window, where it lights nothing up
#   rangee_ouverte R           true while row R is the open row (its first hole still grey)
#   lit_code                   the code the board shows, as palette digits, into $code
#   apprend_code               the code of a new game at level Normal, into $code: rows typed
#                              until the game is lost, then the code shown. Every game of the
#                              number draws that same code, so the next "Nouvelle partie" has it
#                              too

# A picture whose pixels are all the same for this long counts as still, in milliseconds.
PHOTO_IMMOBILE_MS=400

# The number of every game the scripts play: its codes are 3 1 1 4 at Facile, 3 1 1 4 4 at
# Normal and 3 1 1 4 4 6 at Difficile (palette keys), none found by a row of one colour.
NUMERO_FIXE=5837

numero_fixe() {
    export TAVREL_NUMERO_PARTIE="$NUMERO_FIXE"
}

lance_jeu_fixe() {
    lance_jeu "$1" || return 1
    grep -q "^TAVREL_NUMERO_PARTIE: every game is number $NUMERO_FIXE\$" \
        "$(dirname "$1")/jeu.log" ||
        { echo "FAIL: the game did not take the number $NUMERO_FIXE"; return 1; }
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

rangee_ouverte() { [ "$(pixel "$(trou_x "$1" 1)" "$(trou_y "$1" 1)")" = "#C0C0C0" ]; }

# The palette's colours, peg 1 to 6, as the board draws them.
TEINTES=("#FFFFFF" "#FFFF00" "#008000" "#FF0000" "#000080" "#000000")
# The code's pegs are shown once their covers have gone: palette colours in each of 5 columns.
couleur_code() { pixel $((79 + 32 * ($1 - 1))) 25; }
code_montre() {
    local k t
    for k in 1 2 3 4 5; do
        t="$(couleur_code "$k")"
        [[ " ${TEINTES[*]} " == *" $t "* ]] || return 1
    done
}
lit_code() {
    local k t i
    code=""
    for k in 1 2 3 4 5; do
        t="$(couleur_code "$k")"
        for i in "${!TEINTES[@]}"; do
            [ "${TEINTES[$i]}" = "$t" ] && code+="$((i + 1))"
        done
    done
    [ "${#code}" -eq 5 ] || { echo "FAIL: cannot read the code shown ($code)"; return 1; }
    echo "code shown: $code"
}

apprend_code() {
    local r=1 rangee
    # Twelve rows that the number's code is not: none wins, so no box opens on the way.
    for rangee in 11111 22222 33333 44444 55555 66666 12121 34343 56565 21212 43434 65656; do
        # shellcheck disable=SC2046 # one key a digit
        xdotool key --delay 30 $(grep -o . <<<"$rangee")
        if [ "$r" -lt 12 ]; then
            wait_for 10 rangee_ouverte $((r + 1)) ||
                { echo "FAIL: row $r ($rangee) did not open row $((r + 1)) (won? windows: $(fenetres '^Tavrel$'))"; return 1; }
        fi
        r=$((r + 1))
    done
    wait_for 10 code_montre || { echo "FAIL: no code shown after twelve rows"; return 1; }
    lit_code
}
