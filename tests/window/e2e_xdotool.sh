#!/usr/bin/env bash
# Plays the built game under its own Xvfb with real X pointer events: a drag from the palette,
# a full row scored, then Quitter, which must write TAVREL.INI beside the executable.
# Usage: e2e_xdotool.sh <path to the tavrel executable>
set -euo pipefail
jeu="$1"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$(dirname "$0")/../../tools/jeu_xvfb.sh"
outils_requis Xvfb xdotool import
dossier_de_travail

copie_jeu "$jeu"
ini_avant="$(cat "$work/TAVREL.INI")"

session_bus_start
demarre_xvfb "$work"
lance_jeu "$work/tavrel"

attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#C0C0C0" # row 1 open, empty
glisse 1 1 1
attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#FFFFFF"
echo "drag onto hole 1,1: white"

# Yellow, green, red, navy in columns 2 to 5: only a code in exactly that order would win.
glisse 2 1 2
glisse 3 1 3
glisse 4 1 4
glisse 5 1 5
attend_pixel "$(trou_x 1 5)" "$(trou_y 1 5)" "#000080"
# The row is scored: either the code was found (a message box "Tavrel" opens over the game) or
# row 2 opens.
gagne_ou_rangee_2() {
    [ "$(fenetres '^Tavrel$')" -gt 1 ] || [ "$(pixel "$(trou_x 2 1)" "$(trou_y 2 1)")" = "#C0C0C0" ]
}
wait_for 10 gagne_ou_rangee_2 || { echo "FAIL: row 1 was not scored"; exit 1; }
if [ "$(fenetres '^Tavrel$')" -gt 1 ]; then
    echo "row 1 won the game: closing the message and the champion dialog"
    xdotool key Return
    champion_ouvert() { [ "$(fenetres '^Tavrel$')" -eq 1 ] && [ "$(fenetres '^CHAMPION$')" -eq 1 ]; }
    wait_for 10 champion_ouvert || { echo "FAIL: no champion dialog after the win"; exit 1; }
    xdotool key Return
    champion_ferme() { [ "$(fenetres '^CHAMPION$')" -eq 0 ]; }
    wait_for 10 champion_ferme || { echo "FAIL: the champion dialog stays"; exit 1; }
else
    echo "row 2 opened"
fi
# The counts of row 1 are drawn in their columns (lime and yellow text on maroon).
ink() { # x0 y0 w h: how many pixels differ from the maroon background
    ecran
    convert "$jeu_work/ecran.png" -crop "$3x$4+$((X0 + $1))+$((Y0 + $2))" txt:- 2>/dev/null |
        grep -v '^#' | grep -vc '#800000' || true
}
comptes_dessines() {
    bp=$(ink $((260 + 45)) $((40 + 334)) 11 23)
    mp=$(ink $((368 + 42)) $((40 + 334)) 11 23)
    [ "$bp" -gt 5 ] && [ "$mp" -gt 5 ]
}
wait_for 5 comptes_dessines || { echo "FAIL: counts of row 1 not drawn ($bp, $mp)"; exit 1; }
echo "counts of row 1 drawn"

xdotool mousemove $((X0 + 488 + 60)) $((Y0 + 424 + 12)) click 1
if ! wait_for 6 jeu_fini; then
    echo "FAIL: the game did not end after Quitter"
    exit 1
fi
wait "$jeu_pid" || { echo "FAIL: the game ended with an error"; exit 1; }
jeu_pid=""
{ grep -q '^\[FACILE\]' "$work/TAVREL.INI" && grep -q '^\[HARD\]' "$work/TAVREL.INI"; } ||
    { echo "FAIL: TAVREL.INI not written"; cat "$work/TAVREL.INI"; exit 1; }
[ "$(cat "$work/TAVREL.INI")" != "$ini_avant" ] || { echo "FAIL: TAVREL.INI unchanged"; exit 1; }
echo "Quitter wrote TAVREL.INI and ended the game"
