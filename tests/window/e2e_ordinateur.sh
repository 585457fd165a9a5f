#!/usr/bin/env bash
# "L'ordinateur cherche" in the built game under its own Xvfb, on a session bus with the AT-SPI
# registry, with real X key events only. `arbre`: F6 opens the window with the focus in "Bien
# placés", every control named in French with its role, and Escape closes it. `partie`: F6, then
# each row the computer proposes answered from the keys for a fixed code (the rows read as a
# screen reader reads them) until the window says it found the code; Escape, and the game goes
# on; F6 again shows the search as it was left, and Escape closes it again. With a third
# argument, a picture of the window after its third row goes there.
# Usage: e2e_ordinateur.sh <path to the tavrel executable> arbre|partie [picture.png]
set -euo pipefail
jeu="$1"
mode="$2"
capture="${3:-}"
ici="$(cd "$(dirname "$0")" && pwd)"
for outil in Xvfb xdotool dbus-daemon import; do
    command -v "$outil" >/dev/null || { echo "SKIP: $outil missing"; exit 77; }
done

# shellcheck source=../../tools/jeu_xvfb.sh
. "$ici/../../tools/jeu_xvfb.sh"
# shellcheck source=../../scripts/lib/atspi.sh
. "$ici/../../scripts/lib/atspi.sh"
atspi_requis
dossier_de_travail
copie_jeu "$jeu"
session_bus_start
demarre_xvfb "$work"
atspi_demarre
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
lance_jeu "$work/tavrel"
xdotool windowfocus --sync "$fenetre"
ini_avant="$(cat "$work/TAVREL.INI")"

lis() { /usr/bin/python3 "$ici/ordinateur_atspi.py" "$@"; }

xdotool key F6
if [ "$mode" = arbre ]; then
    lis arbre
else
    # rouge, vert, bleu marine, bleu marine, jaune
    lis partie 43552 ${capture:+"$(realpath -m "$capture")"}
fi
xdotool key Escape
lis fermee
if [ "$mode" = partie ]; then
    # Closed, the window kept its search: the next F6 shows it as it was left.
    xdotool key F6
    lis gardee
    xdotool key Escape
    lis fermee
fi
[ "$(cat "$work/TAVREL.INI")" = "$ini_avant" ] || { echo "FAIL: TAVREL.INI changed"; exit 1; }

# The game is still there and plays on: its first row takes a peg from the keyboard.
xdotool key 1
attend_pixel "$(trou_x 1 1)" "$(trou_y 1 1)" "#FFFFFF"
echo "L'ordinateur cherche: $mode holds"
