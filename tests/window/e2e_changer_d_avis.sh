#!/usr/bin/env bash
# A player who changes their mind, in the built game under its own Xvfb, with real X events only
# and a fixed code (numero_fixe):
#  - keys 1 2 3 fill holes 1 to 3; Ctrl+Z empties hole 3 and brings the ring there, so key 6
#    fills it; Ctrl+Z twice, Ctrl+Y and Ctrl+Shift+Z take back and do again, one peg at a time;
#  - "Abandonner la partie" from the menu shows the code and leaves the pegs; Return, on
#    "Nouvelle partie", starts the next game;
#  - "Valider chaque rangée" from the menu is kept in TAVREL.INI; a full row then waits: Backspace
#    still empties its last hole, Return scores it; the next full row is scored by a click on its
#    counts' place;
#  - a full row waiting when the game is killed comes back waiting after a restart and Ctrl+Z.
# Usage: e2e_changer_d_avis.sh <path to the tavrel executable>
set -euo pipefail
jeu="$1"
ici="$(dirname "$0")"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
# shellcheck source=photos_jeu.sh
. "$ici/photos_jeu.sh"
# shellcheck source=menu_jeu.sh
. "$ici/menu_jeu.sh"
outils_requis Xvfb xdotool xwininfo import convert compare identify
dossier_de_travail
copie_jeu "$jeu"
numero_fixe
session_bus_start
demarre_xvfb "$work"

BLANC="#FFFFFF"
JAUNE="#FFFF00"
VERT="#008000"
NOIR="#000000"
GRIS="#C0C0C0"
trou_est() { attend_pixel "$(trou_x "$1" "$2")" "$(trou_y "$1" "$2")" "$3"; }
demarre() {
    lance_jeu_fixe "$work/tavrel"
    xdotool windowfocus --sync "$fenetre"
}
demarre

echo "--- Annuler, Rétablir"
xdotool key --delay 40 1 2 3
trou_est 1 3 "$VERT"
xdotool key ctrl+z
trou_est 1 3 "$GRIS"
trou_est 1 2 "$JAUNE"
xdotool key 6
trou_est 1 3 "$NOIR"
echo "Ctrl+Z emptied hole 3 and brought the ring there: key 6 filled it"
xdotool key ctrl+z
trou_est 1 3 "$GRIS"
xdotool key ctrl+z
trou_est 1 2 "$GRIS"
trou_est 1 1 "$BLANC"
xdotool key ctrl+y
trou_est 1 2 "$JAUNE"
trou_est 1 3 "$GRIS"
xdotool key ctrl+shift+z
trou_est 1 3 "$NOIR"
echo "Ctrl+Z twice took back holes 3 and 2; Ctrl+Y and Ctrl+Shift+Z did them again"

echo "--- Abandonner la partie"
ouvre_menu
# Nouvelle partie, the three levels, Annuler, then it ("Rétablir" and "Reprendre la partie" are
# greyed: nothing to do again, no game set aside).
xdotool key --delay 40 Down Down Down Down Down Down Return
wait_for 10 menu_ferme || { echo "FAIL: the menu stays open"; exit 1; }
wait_for 10 code_montre || { echo "FAIL: giving up did not show the code"; exit 1; }
lit_code
trou_est 1 3 "$NOIR"
# Return, the focus on "Nouvelle partie": a new game.
xdotool key Return
trou_est 1 1 "$GRIS"
trou_est 1 3 "$GRIS"
echo "the code shown, its pegs left; Return started a new game"

# A row that misses the code in column 1 (every game of the number draws the same code).
rate() { echo "$(((${code:0:1} % 6) + 1))$1"; }
tape() { # digits
    # shellcheck disable=SC2046 # one key a digit
    xdotool key --delay 40 $(grep -o . <<<"$1")
}

echo "--- Valider chaque rangée"
ouvre_menu
# From the bottom: Quitter, A propos de Tavrel, Aide, Taille de la fenêtre, Son, Mode exigeant,
# then it.
xdotool key --delay 40 Up Up Up Up Up Up Up Return
wait_for 10 menu_ferme || { echo "FAIL: the menu stays open"; exit 1; }
wait_for 10 grep -q '^Valider=1' "$work/TAVREL.INI" ||
    { echo "FAIL: no Valider=1 in TAVREL.INI"; cat "$work/TAVREL.INI"; exit 1; }
rangee="$(rate 1111)"
tape "$rangee"
trou_est 1 5 "$BLANC"
# Still open: Backspace empties the hole under the cursor, the last one.
xdotool key BackSpace
trou_est 1 5 "$GRIS"
xdotool key 2
trou_est 1 5 "$JAUNE"
xdotool key Return
wait_for 10 rangee_ouverte 2 || { echo "FAIL: Return did not score the waiting row 1"; exit 1; }
echo "a full row waited, its last hole emptied and filled again; Return scored it"

tape "$(rate 2222)"
trou_est 2 5 "$JAUNE"
# The place of row 2's "Bien placés" count, in the window.
xdotool mousemove $((X0 + 260 + 45 + 5)) $((Y0 + 40 + 306 + 11)) click 1
wait_for 10 rangee_ouverte 3 || { echo "FAIL: a click on the counts' place did not score row 2"; exit 1; }
loin
echo "a click on the counts' place of the waiting row 2 scored it"

echo "--- A waiting row after a restart"
tape "$(rate 3333)"
trou_est 3 5 "$VERT"
wait_for 10 grep -q '^Attente=3' "$work/TAVREL.INI" ||
    { echo "FAIL: the waiting row is not in TAVREL.INI"; cat "$work/TAVREL.INI"; exit 1; }
kill -9 "$jeu_pid"
wait "$jeu_pid" 2>/dev/null || true
demarre
xdotool key ctrl+z
trou_est 3 5 "$VERT"
trou_est 2 5 "$JAUNE"
xdotool key BackSpace
trou_est 3 5 "$GRIS"
xdotool key 3
trou_est 3 5 "$VERT"
xdotool key Return
wait_for 10 rangee_ouverte 4 || { echo "FAIL: Return did not score the row taken back"; exit 1; }
echo "killed and started again, Ctrl+Z: row 3 waiting, still changed, then scored by Return"

kill "$jeu_pid"
wait "$jeu_pid" 2>/dev/null || true
jeu_pid=""
echo OK
