#!/usr/bin/env bash
# "Taille de la fenêtre" in the built game, with real X key events under an Xvfb of 1920x1200:
# a game in progress (a scored row, two pegs and the keyboard cursor in the next one) is shown at
# 100 % (A), then at 200 % and 150 %, chosen from the window's menu by keys. At each size the
# window is its own size times the factor, every colour sampled at its scaled place is that of
# A, the window is pixel for pixel that of a run started at that size with QT_SCALE_FACTOR, the
# title picture at 200 % is its 2x drawing pixel for pixel, the gradient button's face is drawn
# anew rather than enlarged, and the menu and each dialog (About, Statistiques, Analyse,
# L'ordinateur cherche, the help) have the size Qt gives them in that run, well beyond their
# 100 % size. Back at 100 % the window is A
# pixel for pixel. The help left open while 200 % is chosen grows with the window, and the
# hint's message box opens at its 200 % size. The size chosen is kept in TAVREL.INI, and a new
# run shows its very first frame at that size. On a screen of 1024x768, 200 % does not fit: the
# size kept is not applied, its entry is greyed and the keys pass it by.
# Usage: e2e_taille.sh <path to the tavrel executable>
set -euo pipefail
jeu="$1"
ici="$(cd "$(dirname "$0")" && pwd)"
racine="$(cd "$ici/../.." && pwd)"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$racine/tools/jeu_xvfb.sh"
# shellcheck source=photos_jeu.sh
. "$ici/photos_jeu.sh"
# shellcheck source=menu_jeu.sh
. "$ici/menu_jeu.sh"
outils_requis Xvfb xdotool xwininfo import convert compare identify
dossier_de_travail
copie_jeu "$jeu"
numero_fixe
session_bus_start
demarre_xvfb "$work" 1920x1200x24
echec() { echo "FAIL: $*"; exit 1; }
# Off every window the game may show, whatever its size.
au_coin() { xdotool mousemove 1 1; }
au_coin

# The window's size and place now.
geometrie() { eval "$(xdotool getwindowgeometry --shell "$fenetre")"; X0=$X; Y0=$Y; }
a_la_taille() { # width height
    geometrie
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]
}
# "Taille de la fenêtre" is the fourth entry from the end (Aide, A propos, Quitter below it);
# its submenu opens on 100 %. The menu is opened by its key, as a keyboard player does.
choisis_taille() { # 0, 1 or 2: the entry of 100, 150 or 200 %
    xdotool key --delay 60 shift+F10
    wait_for 10 menu_ouvert || echec "no menu after Shift+F10"
    xdotool key --delay 60 Up Up Up Up Right
    local i
    for ((i = 0; i < $1; i++)); do xdotool key --delay 60 Down; done
    xdotool key --delay 60 Return
    # A greyed entry takes no Return: the menu is closed by Escape then.
    if ! wait_for 2 menu_ferme && [ "${2:-}" = grise ]; then
        xdotool key --delay 60 Escape Escape
    fi
    wait_for 10 menu_ferme || echec "the menu stays open"
}

# The game: row 1 typed and scored, two pegs typed into row 2 (the cursor's ring on its third
# hole), each step waited for in TAVREL.INI, which keeps the game at every peg.
partie_en_cours() {
    xdotool key --delay 40 1 2 3 4 5
    wait_for 10 grep -qx 'Ouverte=\.\.\.\.\.' "$work/TAVREL.INI" || echec "row 1 was not scored"
    xdotool key --delay 40 2 3
    wait_for 10 grep -qx 'Ouverte=23\.\.\.' "$work/TAVREL.INI" || echec "row 2 lacks its pegs"
}

# Places sampled, in the window's points: the pegs of rows 1 and 2, an empty hole, the palette,
# the background, the row's counts' column and the buttons' face.
POINTS=()
for c in 1 2 3 4 5; do POINTS+=("$(trou_x 1 "$c"),$(trou_y 1 "$c")"); done
for c in 1 2 4; do POINTS+=("$(trou_x 2 "$c"),$(trou_y 2 "$c")"); done
for k in 1 2 3 4 5 6; do POINTS+=("$(pion_x "$k"),$(pion_y "$k")"); done
POINTS+=("$FOND_X,$FOND_Y" "350,300" "440,300" "520,100" "25,440")
couleur_de() { # picture x y
    convert "$1" -crop "1x1+$2+$3" txt:- 2>/dev/null | grep -v '^#' |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr 'a-f' 'A-F'
}
verifie_points() { # picture factor-as-percent
    local p x y attendu vu
    for p in "${POINTS[@]}"; do
        x="${p%,*}"
        y="${p#*,}"
        attendu="$(couleur_de "$work/A.png" "$x" "$y")"
        vu="$(couleur_de "$1" $(((2 * x + 1) * $2 / 200)) $(((2 * y + 1) * $2 / 200)))"
        [ "$vu" = "$attendu" ] || echec "at $2 %, point ($x, $y) is $vu, $attendu at 100 %"
    done
}

# The windows the game shows besides its own and its menu, and their sizes.
autre_fenetre() {
    local id
    autre=""
    for id in $(xdotool search --onlyvisible --pid "$jeu_pid" 2>/dev/null); do
        [ "$id" != "$fenetre" ] || continue
        autre="$id"
        return 0
    done
    return 1
}
taille_de() {
    xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}
# Each dialog: how it opens, how it closes.
DIALOGUES=("F3:Escape" "F4:Escape" "F6:Escape" "F1:Escape" "apropos:Return")
ouvre() {
    if [ "$1" = apropos ]; then
        xdotool key --delay 60 shift+F10
        wait_for 10 menu_ouvert || echec "no menu"
        xdotool key --delay 60 Up Up Return
    else
        xdotool key "$1"
    fi
    wait_for 10 autre_fenetre || echec "$1 opens no window"
    # Its size is read once two readings in a row agree.
    precedente=""
    wait_for 10 taille_stable || echec "$1: the window keeps changing size"
}
taille_stable() {
    local t
    t="$(taille_de "$autre")"
    [ "$t" = "$precedente" ] && return 0
    precedente="$t"
    return 1
}
# True once no window of the game but its own shows.
seule() { ! xdotool search --onlyvisible --pid "$jeu_pid" 2>/dev/null | grep -qvx "$fenetre"; }
noms_fenetres() {
    local i
    for i in $(xdotool search --onlyvisible --pid "$jeu_pid"); do
        xdotool getwindowname "$i"
    done | tr '\n' ' '
}
ferme() {
    xdotool key "$1"
    wait_for 10 seule || echec "the dialog stays open after $1: $(noms_fenetres)"
    xdotool windowfocus --sync "$fenetre"
}
declare -A TAILLES
mesure_dialogues() { # percent
    local d
    # The help opens beside the game, narrower when the screen leaves less room there: the game
    # at the same place in every run while they open, so their sizes compare.
    geometrie
    local x="$X0" y="$Y0"
    xdotool windowmove --sync "$fenetre" 0 0
    for d in "${DIALOGUES[@]}"; do
        ouvre "${d%:*}"
        TAILLES["$1:${d%:*}"]="$(taille_de "$autre")"
        ferme "${d#*:}"
    done
    xdotool key --delay 60 shift+F10
    wait_for 10 menu_ouvert || echec "no menu"
    TAILLES["$1:menu"]="$(taille_de "$menu_id")"
    xdotool key Escape
    wait_for 10 menu_ferme || echec "the menu stays open"
    xdotool windowmove --sync "$fenetre" "$x" "$y"
}
# Each dialog and the menu at `percent` as in the run started at that size (within a pixel, for
# rounding), and grown from 100 % by at least four fifths of the factor each way.
proche() { # measured expected
    local d=$(($1 - $2))
    [ "${d#-}" -le 1 ]
}
verifie_dialogues() { # percent
    local d w1 h1 w h wr hr
    for d in "${DIALOGUES[@]%%:*}" menu; do
        w1="${TAILLES[100:$d]%x*}"
        h1="${TAILLES[100:$d]#*x}"
        w="${TAILLES[$1:$d]%x*}"
        h="${TAILLES[$1:$d]#*x}"
        wr="${TAILLES[ref$1:$d]%x*}"
        hr="${TAILLES[ref$1:$d]#*x}"
        echo "  $d: ${w1}x$h1 at 100 %, ${w}x$h at $1 %, ${wr}x$hr started at $1 %"
        if ! { proche "$w" "$wr" && proche "$h" "$hr"; }; then
            echec "at $1 %, $d is ${w}x$h, ${wr}x$hr in a run started at that size"
        fi
        # The help is made narrower, down to a width that reads, where the screen has no room
        # beside the game for its own: its height says it grew.
        [ "$d" != F1 ] || w1=0
        if ! [ $((w * 500)) -ge $((w1 * $1 * 4)) ] || ! [ $((h * 500)) -ge $((h1 * $1 * 4)) ]; then
            echec "at $1 %, $d is ${w}x$h, hardly more than ${w1}x$h1 at 100 %"
        fi
    done
}

# The title picture at 200 %: the window's (480, 192) doubled, down to the "Aide" button over it
# (at 346 in the window), compared with the top of its 2x drawing.
convert "$racine/resources/images/titre@2x.png" -crop 280x308+0+0 +repage "$work/titre2x.png"
titre_dans() { convert "$1" -crop 280x308+960+384 +repage "$2"; }

# What Qt itself makes of the dialogs at 150 and 200 %: the same game in a run started with
# QT_SCALE_FACTOR. Qt lays a dialog out again at each size, with fonts whose metrics do not
# grow exactly in proportion, so a dialog is not always its 100 % size times the factor.
for pourcent in 150 200; do
    copie_jeu "$jeu"
    QT_SCALE_FACTOR="$((pourcent / 100)).$((pourcent % 100 / 10))" \
        "$work/tavrel" >"$work/ref.log" 2>&1 &
    jeu_pid=$!
    premiere() {
        fenetre="$(xdotool search --onlyvisible --name '^Tavrel$' 2>/dev/null | head -1 || true)"
        [ -n "$fenetre" ]
    }
    wait_for 30 premiere || echec "no window with QT_SCALE_FACTOR at $pourcent %"
    xdotool windowfocus --sync "$fenetre"
    au_coin
    partie_en_cours
    geometrie
    photo_stable "$work/R$pourcent.png"
    mesure_dialogues "ref$pourcent"
    if [ "$pourcent" = 200 ]; then
        # The hint's box, a message box: once per row, so here in this run only.
        ouvre F5
        TAILLES["ref200:F5"]="$(taille_de "$autre")"
        ferme Return
    fi
    stop_pid "$jeu_pid"
    jeu_pid=""
done

copie_jeu "$jeu"
lance_jeu_fixe "$work/tavrel"
xdotool windowfocus --sync "$fenetre"
au_coin
partie_en_cours
attend_pixel "$(trou_x 2 2)" "$(trou_y 2 2)" "#008000"
photo_stable "$work/A.png"

mesure_dialogues 100
photo_stable "$work/A2.png"
[ "$(ecart "$work/A.png" "$work/A2.png")" = 0 ] || echec "the dialogs left the window changed"

for pourcent in 200 150; do
    choisis_taille $((pourcent / 50 - 2))
    wait_for 10 a_la_taille $((634 * pourcent / 100)) $(((459 * pourcent + 50) / 100)) ||
        echec "at $pourcent %, the window is ${WIDTH}x$HEIGHT"
    au_coin
    photo_stable "$work/B$pourcent.png"
    verifie_points "$work/B$pourcent.png" "$pourcent"
    # Pixel for pixel the window of the run started at that size.
    [ "$(ecart "$work/B$pourcent.png" "$work/R$pourcent.png")" = 0 ] ||
        echec "at $pourcent %, $(ecart "$work/B$pourcent.png" "$work/R$pourcent.png") pixels" \
            "differ from the window of a run started at that size"
    wait_for 10 grep -qx "Taille=$pourcent" "$work/TAVREL.INI" ||
        echec "TAVREL.INI does not keep Taille=$pourcent"
    if [ "$pourcent" = 200 ]; then
        titre_dans "$work/B200.png" "$work/titre200.png"
        [ "$(ecart "$work/titre200.png" "$work/titre2x.png")" = 0 ] ||
            echec "the title at 200 % is not titre@2x.png ($(ecart "$work/titre200.png" \
                "$work/titre2x.png") pixels differ)"
        # "A propos de Tavrel" (201x25 at (266, 424)): its face drawn at 200 %, sharp, not the
        # 100 % one with each pixel doubled.
        convert "$work/A.png" -crop 201x25+266+424 +repage -sample 200% "$work/apropos100.png"
        convert "$work/B200.png" -crop 402x50+532+848 +repage "$work/apropos200.png"
        [ "$(ecart "$work/apropos100.png" "$work/apropos200.png")" != 0 ] ||
            echec "the face of \"A propos de Tavrel\" at 200 % is its 100 % face enlarged"
    fi
    mesure_dialogues "$pourcent"
    verifie_dialogues "$pourcent"
    echo "ok: $pourcent %"
done

# Back to 100 %: the window as it was.
choisis_taille 0
wait_for 10 a_la_taille 634 459 || echec "back at 100 %, the window is ${WIDTH}x$HEIGHT"
au_coin
photo_stable "$work/C.png"
[ "$(ecart "$work/A.png" "$work/C.png")" = 0 ] ||
    echec "back at 100 %, $(ecart "$work/A.png" "$work/C.png") pixels differ from before"
wait_for 10 grep -qx "Taille=100" "$work/TAVREL.INI" || echec "TAVREL.INI does not keep Taille=100"
echo "ok: back at 100 %"

# A window left open while the size changes: the help, open beside the game, grows with it to
# twice its size, as large as the screen at most (1920x1200, no frames without a window manager).
ouvre F1
aide="$autre"
a100="$(taille_de "$aide")"
a100_w="${a100%x*}"
a100_h="${a100#*x}"
attendue="$((a100_w * 2 < 1920 ? a100_w * 2 : 1920))x$((a100_h * 2 < 1200 ? a100_h * 2 : 1200))"
xdotool windowfocus --sync "$fenetre"
choisis_taille 2
wait_for 10 a_la_taille 1268 918 || echec "at 200 % again, the window is ${WIDTH}x$HEIGHT"
aide_a_200() { [ "$(taille_de "$aide")" = "$attendue" ]; }
wait_for 10 aide_a_200 ||
    echec "the help left open is $(taille_de "$aide") at 200 %, $attendue expected from $a100"
xdotool windowfocus --sync "$aide"
ferme Escape
# A message box at 200 %: the hint's, first asked in this row now, as in the run started there.
ouvre F5
[ "$(taille_de "$autre")" = "${TAILLES[ref200:F5]}" ] ||
    echec "the hint's box is $(taille_de "$autre") at 200 %, ${TAILLES[ref200:F5]} started at 200 %"
ferme Return
echo "ok: the help left open and a message box at 200 %"

# Kept for the next run: 200 %, and the first frame is at that size.
wait_for 10 grep -qx "Taille=200" "$work/TAVREL.INI" || echec "TAVREL.INI does not keep Taille=200"
stop_pid "$jeu_pid"
jeu_pid=""
"$work/tavrel" >"$work/jeu2.log" 2>&1 &
jeu_pid=$!
wait_for 30 premiere || echec "no window in the second run"
geometrie
a_la_taille 1268 918 || echec "the second run's window shows at ${WIDTH}x$HEIGHT"
titre_double() {
    photo "$work/D.png"
    titre_dans "$work/D.png" "$work/titreD.png"
    [ "$(ecart "$work/titreD.png" "$work/titre2x.png")" = 0 ]
}
wait_for 10 titre_double || echec "the second run's title is not titre@2x.png"
echo "ok: 200 % kept for the next run"
stop_pid "$jeu_pid"
jeu_pid=""

# A screen of 1024x768 has no room for 200 %: the size kept is not applied, and in the menu its
# entry is greyed, so the keys pass it by: two Down from 100 % come back to 100 %.
xvfb_stop
printf '[OPTIONS]\nTaille=200\n' >"$work/TAVREL.INI"
demarre_xvfb "$work" 1024x768x24
lance_jeu_fixe "$work/tavrel"
a_la_taille 634 459 || echec "on 1024x768 the window starts at ${WIDTH}x$HEIGHT"
xdotool windowfocus --sync "$fenetre"
au_coin
xdotool key --delay 60 shift+F10
wait_for 10 menu_ouvert || echec "no menu after Shift+F10"
xdotool key --delay 60 Up Up Up Up Right Down Down
xdotool key --delay 60 Return
xdotool key --delay 60 Escape Escape
wait_for 10 menu_ferme || echec "the menu stays open"
a_la_taille 634 459 || echec "on 1024x768, the window took ${WIDTH}x$HEIGHT"
echo "ok: 200 % refused on 1024x768"
echo "PASS"
