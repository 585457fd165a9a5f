#!/usr/bin/env bash
# "Analyse de la partie" as a screen reader reaches it: the built game under its own Xvfb, on a
# session bus with the AT-SPI registry, played from the keyboard. F4 during a game shows the rows
# and no code; Escape closes the window; after a lost game F4 shows the code and the solver's rows.
# Usage: e2e_analyse_atspi.sh <path to the tavrel executable>
set -euo pipefail
jeu="$1"
ici="$(cd "$(dirname "$0")" && pwd)"
for outil in Xvfb xdotool dbus-daemon; do
    command -v "$outil" >/dev/null || { echo "SKIP: $outil missing"; exit 77; }
done

# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
# shellcheck source=../../scripts/lib/atspi.sh
. "$ici/../../scripts/lib/atspi.sh"
# shellcheck source=photos_jeu.sh
. "$ici/photos_jeu.sh"
atspi_requis
dossier_de_travail
cp "$jeu" "$work/tavrel"
numero_fixe # its code is not the first row played
# A session bus of its own, so the registry is this run's.
session_bus_start
demarre_xvfb "$work"
atspi_demarre
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
lance_jeu_fixe "$work/tavrel"
xdotool windowfocus --sync "$fenetre"

lis() { /usr/bin/python3 "$ici/analyse_atspi.py" "$@"; }

# Row 1 of NORMAL from the keyboard: scored once its fifth peg is placed.
xdotool key 1 1 2 2 3
rangee_2_ouverte() { [ "$(pixel "$(trou_x 2 1)" "$(trou_y 2 1)")" = "#C0C0C0" ]; }
wait_for 10 rangee_2_ouverte || { echo "FAIL: row 1 was not scored"; exit 1; }
xdotool key F4
lis pendant
xdotool key Escape
lis fermee

# Eleven more rows of the same colours lose the game and show the code.
for _ in $(seq 11); do
    xdotool key 1 1 2 2 3
done
derniere_jugee() { [ "$(pixel "$(trou_x 12 5)" "$(trou_y 12 5)")" = "#008000" ]; }
wait_for 10 derniere_jugee || { echo "FAIL: row 12 was not played"; exit 1; }
xdotool key F4
lis finie
xdotool key Escape
lis fermee
echo "the analysis reads row by row over AT-SPI, without the code during the game"
