#!/usr/bin/env bash
# The hint key in the built game under its own Xvfb, with real X key events: in each row F5 shows
# the count of codes left in a message box, F5 again shows the solver's row as a suggestion in the
# empty holes (a small disc of each colour, the hole still grey around it), and F5 once more
# places it and the row is scored, until the game is won. The win opens no champion
# dialog (Quitter then reaches the button at once) and TAVREL.INI keeps no record of it.
# Usage: e2e_indice.sh <path to the tavrel executable>
set -euo pipefail
jeu="$1"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$(dirname "$0")/../../tools/jeu_xvfb.sh"
outils_requis Xvfb xdotool import convert
dossier_de_travail
copie_jeu "$jeu"
session_bus_start
demarre_xvfb "$work"
lance_jeu "$work/tavrel"

boite_ouverte() { [ "$(fenetres '^Tavrel$')" -eq 2 ]; }
boite_fermee() { [ "$(fenetres '^Tavrel$')" -eq 1 ]; }
# The palette digit of a colour drawn on the board.
chiffre() {
    case "$1" in
    "#FFFFFF") echo 1 ;; "#FFFF00") echo 2 ;; "#008000") echo 3 ;;
    "#FF0000") echo 4 ;; "#000080") echo 5 ;; "#000000") echo 6 ;;
    *) echo "" ;;
    esac
}
couleur_a() { # x y (window coordinates) on the last screenshot
    convert "$jeu_work/ecran.png" -crop "1x1+$((X0 + $1))+$((Y0 + $2))" txt:- |
        grep -v '^#' | grep -o '#[0-9A-Fa-f]\{6\}' | head -1 | tr 'a-f' 'A-F'
}
rangee_suggeree() { # row: every hole of the five shows a palette colour at its centre and the
    # empty hole's grey 8 pixels left of it (between the small disc and the dashed ring)
    ecran
    local c x y
    for c in 1 2 3 4 5; do
        x="$(trou_x "$1" "$c")"
        y="$(trou_y "$1" "$c")"
        [ -n "$(chiffre "$(couleur_a "$x" "$y")")" ] || return 1
        [ "$(couleur_a $((x - 8)) "$y")" = "#C0C0C0" ] || return 1
    done
}

gagnee=""
for r in $(seq 1 12); do
    xdotool key F5
    wait_for 10 boite_ouverte || { echo "FAIL: row $r: no message box after F5"; exit 1; }
    xdotool key Return
    wait_for 10 boite_fermee || { echo "FAIL: row $r: the message box stays"; exit 1; }
    [ "$(pixel "$(trou_x "$r" 1)" "$(trou_y "$r" 1)")" = "#C0C0C0" ] ||
        { echo "FAIL: row $r: the first F5 placed a peg"; exit 1; }
    xdotool key F5
    wait_for 10 rangee_suggeree "$r" || { echo "FAIL: row $r: no suggestion after F5 twice"; exit 1; }
    if boite_ouverte || [ "$(pixel "$(trou_x $((r + 1)) 1)" "$(trou_y $((r + 1)) 1)")" = "#C0C0C0" ]; then
        echo "FAIL: row $r: the suggestion scored the row by itself"
        exit 1
    fi
    xdotool key F5
    # Scored: a win opens the message box, anything else opens the next row.
    jugee() { boite_ouverte || [ "$(pixel "$(trou_x $((r + 1)) 1)" "$(trou_y $((r + 1)) 1)")" = "#C0C0C0" ]; }
    wait_for 10 jugee || { echo "FAIL: row $r was not scored"; exit 1; }
    if boite_ouverte; then
        gagnee=$r
        break
    fi
done
[ -n "$gagnee" ] || { echo "FAIL: the solver's rows did not win in twelve rows"; exit 1; }
echo "won in row $gagnee with the solver's rows"
xdotool key Return
wait_for 10 boite_fermee || { echo "FAIL: the win's message box stays"; exit 1; }

# A champion dialog would be modal: Quitter would not reach its button.
xdotool mousemove $((X0 + 488 + 60)) $((Y0 + 424 + 12)) click 1
if ! wait_for 10 jeu_fini; then
    echo "FAIL: the game did not end after Quitter (champion dialog: $(fenetres '^CHAMPION$'))"
    exit 1
fi
wait "$jeu_pid" || { echo "FAIL: the game ended with an error"; exit 1; }
jeu_pid=""
section_normal="$(sed -n '/^\[NORMAL\]/,/^\[/p' "$work/TAVREL.INI")"
grep -q '^Score=ERROR' <<<"$section_normal" ||
    { echo "FAIL: a record was written"; cat "$work/TAVREL.INI"; exit 1; }
grep -q "^NORMAL.Ligne$gagnee=1" "$work/TAVREL.INI" ||
    { echo "FAIL: the win is not in the statistics"; cat "$work/TAVREL.INI"; exit 1; }
echo "no record in TAVREL.INI; the win in row $gagnee counted in its statistics"
