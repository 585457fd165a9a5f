#!/usr/bin/env bash
# "Mode exigeant" in the built game under its own Xvfb, with real X events only and a fixed code
# (numero_fixe: 3 1 1 4 4 at Normal, in palette keys):
#  - the option turned on from the menu is kept in TAVREL.INI as Exigeant=1;
#  - row 1 is 11111 (2 well placed, 0 misplaced); row 2 the same again cannot be the code: a
#    message box opens, row 2 is not scored and keeps its pegs (the file keeps it open as a full
#    row that waits, with no Rangee2), and Return closes the box;
#  - its pegs taken back by Ctrl+Z, row 2 as 21122, which gives row 1 its counts, is scored.
# Usage: e2e_mode_exigeant.sh <path to the tavrel executable>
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
GRIS="#C0C0C0"
FOND="#008080" # the board, where a hole is not shown
trou_est() { attend_pixel "$(trou_x "$1" "$2")" "$(trou_y "$1" "$2")" "$3"; }
boite_ouverte() { [ "$(fenetres '^Tavrel$')" -eq 2 ]; }
boite_fermee() { [ "$(fenetres '^Tavrel$')" -eq 1 ]; }
tape() { # digits
    # shellcheck disable=SC2046 # one key a digit
    xdotool key --delay 40 $(grep -o . <<<"$1")
}
ini() { cat "$work/TAVREL.INI"; }

lance_jeu_fixe "$work/tavrel"
xdotool windowfocus --sync "$fenetre"

echo "--- Mode exigeant from the menu"
ouvre_menu
# From the bottom: Quitter, A propos de Tavrel, Aide, Taille de la fenêtre, Son, then it.
xdotool key --delay 40 Up Up Up Up Up Up Return
wait_for 10 menu_ferme || { echo "FAIL: the menu stays open"; exit 1; }
wait_for 10 grep -q '^Exigeant=1' "$work/TAVREL.INI" ||
    { echo "FAIL: no Exigeant=1 in TAVREL.INI"; ini; exit 1; }
if grep -q '^Valider=' "$work/TAVREL.INI"; then
    echo "FAIL: \"Valider chaque rangée\" written too"; ini; exit 1
fi
echo "Exigeant=1 kept, no other option's key"

echo "--- A row that contradicts row 1"
tape 11111
wait_for 10 rangee_ouverte 2 || { echo "FAIL: row 1 was not scored"; exit 1; }
wait_for 10 grep -q '^Rangee1=11111 2 0$' "$work/TAVREL.INI" ||
    { echo "FAIL: row 1 is not 11111 with 2 well placed"; ini; exit 1; }
tape 11111
wait_for 10 boite_ouverte || { echo "FAIL: no message box for the refused row"; exit 1; }
trou_est 2 1 "$BLANC"
trou_est 2 5 "$BLANC"
trou_est 3 1 "$FOND" # row 3 not open: its holes are not even shown
# Kept as a full row that waits is: its last peg apart.
wait_for 10 grep -q '^Attente=1$' "$work/TAVREL.INI" ||
    { echo "FAIL: the refused row is not kept open with its pegs"; ini; exit 1; }
grep -q '^Ouverte=1111\.$' "$work/TAVREL.INI" ||
    { echo "FAIL: the refused row is not kept open with its pegs"; ini; exit 1; }
if grep -q '^Rangee2=' "$work/TAVREL.INI"; then
    echo "FAIL: the refused row was scored"; ini; exit 1
fi
xdotool key Return
wait_for 10 boite_fermee || { echo "FAIL: Return did not close the box"; exit 1; }
# The focus back on the game, as a window manager gives it back (Xvfb alone leaves it nowhere,
# and the window's shortcuts wait for an active window).
xdotool windowfocus --sync "$fenetre"
trou_est 2 1 "$BLANC"
echo "row 2 refused with its box, its pegs left"

echo "--- A row that fits"
xdotool key ctrl+z
trou_est 2 5 "$GRIS"
xdotool key --delay 40 ctrl+z ctrl+z ctrl+z ctrl+z
trou_est 2 1 "$GRIS"
tape 21122
wait_for 10 rangee_ouverte 3 || { echo "FAIL: the row that fits was not scored"; exit 1; }
wait_for 10 grep -q '^Rangee2=21122 2 0$' "$work/TAVREL.INI" ||
    { echo "FAIL: row 2 is not 21122 with 2 well placed"; ini; exit 1; }
boite_fermee || { echo "FAIL: a box opened for a row that fits"; exit 1; }
trou_est 2 1 "$JAUNE"
echo "its pegs taken back, 21122 was scored"

kill "$jeu_pid"
wait "$jeu_pid" 2>/dev/null || true
jeu_pid=""
echo OK
