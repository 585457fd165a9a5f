#!/usr/bin/env bash
# The game in progress outlives a crash: two rows dragged at NORMAL under the game's own Xvfb,
# written to TAVREL.INI [PARTIE] once scored (A); the game killed with SIGKILL and started again on
# the same file shows the usual new game first, and Ctrl+Z brings A back, pixel for pixel, its
# number kept. The codes are fixed by one number (numero_fixe), so the rows played never win.
# Then SIGTERM ends the game as the session's end does, the open row's pegs kept.
# Usage: e2e_reprise_apres_kill.sh <path to the tavrel executable>
set -euo pipefail
jeu="$1"
ici="$(dirname "$0")"
# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
# shellcheck source=photos_jeu.sh
. "$ici/photos_jeu.sh"
outils_requis Xvfb xdotool import convert compare identify
dossier_de_travail
copie_jeu "$jeu"
numero_fixe
session_bus_start
demarre_xvfb "$work"
lance_jeu_fixe "$work/tavrel"
loin
photo_stable "$work/depart.png"

# Two rows dragged from the palette; once scored, each opens the next row.
r=1
for rangee in "4 2 3 4 5" "1 2 3 5 6"; do
    c=1
    for k in $rangee; do
        glisse "$k" "$r" "$c"
        c=$((c + 1))
    done
    r=$((r + 1))
    wait_for 10 rangee_ouverte "$r" ||
        { echo "FAIL: row $((r - 1)) did not open row $r (won? message boxes: $(fenetres '^Tavrel$'))"; exit 1; }
done
# shellcheck disable=SC2317 # called through wait_for
rangee_2_gardee() { [ -n "$(sed -n '/^\[PARTIE\]/,/^\[/{/^Rangee2=/p}' "$work/TAVREL.INI")" ]; }
wait_for 15 rangee_2_gardee || { echo "FAIL: no Rangee2 in [PARTIE]"; cat "$work/TAVREL.INI"; exit 1; }
loin
photo_stable "$work/A.png"
[ "$(ecart "$work/depart.png" "$work/A.png")" != 0 ] || { echo "FAIL: A looks like a new game"; exit 1; }
echo "two rows played and kept in TAVREL.INI [PARTIE]"

kill -KILL "$jeu_pid"
wait "$jeu_pid" 2>/dev/null || true
jeu_pid=""
# Started again with games of another number: A must come back with its own.
numero_a="$(sed -n '/^\[PARTIE\]/,/^\[/{s/^Numero=//p}' "$work/TAVREL.INI")"
[ "$numero_a" = "$NUMERO_FIXE" ] ||
    { echo "FAIL: [PARTIE] has Numero=$numero_a, not $NUMERO_FIXE"; cat "$work/TAVREL.INI"; exit 1; }
TAVREL_NUMERO_PARTIE=42 lance_jeu "$work/tavrel"
xdotool windowfocus --sync "$fenetre"
loin
photo_stable "$work/depart2.png"
ae="$(ecart "$work/depart.png" "$work/depart2.png")"
[ "$ae" = 0 ] || { echo "FAIL: after SIGKILL the game starts otherwise ($ae pixels differ)"; exit 1; }
echo "started again after SIGKILL: the usual new game"

xdotool key ctrl+z
attend_photo "$work/A.png"
echo "Ctrl+Z: the game played before SIGKILL, pixel for pixel"

# SIGTERM (a shut-down, a task manager) ends the game as the session's end does: the open row's
# peg, placed after the last scored row, is in the file too.
xdotool key 6
# shellcheck disable=SC2317 # called through wait_for
trou_noir() { [ "$(pixel "$(trou_x 3 1)" "$(trou_y 3 1)")" = "#000000" ]; }
wait_for 10 trou_noir || { echo "FAIL: key 6 placed no black peg in row 3"; exit 1; }
kill -TERM "$jeu_pid"
statut=0
wait "$jeu_pid" 2>/dev/null || statut=$?
jeu_pid=""
[ "$statut" = 0 ] || { echo "FAIL: the game ended with status $statut after SIGTERM"; exit 1; }
ouverte="$(sed -n '/^\[PARTIE\]/,/^\[/{s/^Ouverte=//p}' "$work/TAVREL.INI")"
[ "$ouverte" = "6...." ] ||
    { echo "FAIL: after SIGTERM [PARTIE] has Ouverte=$ouverte, not 6...."; cat "$work/TAVREL.INI"; exit 1; }
numero="$(sed -n '/^\[PARTIE\]/,/^\[/{s/^Numero=//p}' "$work/TAVREL.INI")"
[ "$numero" = "$NUMERO_FIXE" ] ||
    { echo "FAIL: after SIGTERM [PARTIE] has Numero=$numero, not A's $NUMERO_FIXE"; cat "$work/TAVREL.INI"; exit 1; }
echo "SIGTERM: the game ended cleanly, the open row's peg and A's number kept"
