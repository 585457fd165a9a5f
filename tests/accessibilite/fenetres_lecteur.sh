#!/usr/bin/env bash
# Every window and menu of the game walked through AT-SPI under a real window manager: the built
# game in a desktop session of its own (a private X server, openbox or xfwm4, a private session
# bus, the AT-SPI bus and registry on it), read by fenetres_lecteur.py.
# Usage: fenetres_lecteur.sh <tavrel executable> openbox|xfwm4
# With TAVREL_PHOTOS=<folder>, a screenshot of each window met is saved there.
set -euo pipefail
jeu="$(realpath "$1")"
gestionnaire="$2"
ici="$(cd "$(dirname "$0")" && pwd)"

manque() { echo "SKIP: $1 missing (scripts/install-deps.sh e2e)"; exit 77; }
for outil in Xvfb xdotool xprop xwininfo import dbus-daemon "$gestionnaire"; do
    command -v "$outil" >/dev/null || manque "$outil"
done

# Everything started here is stopped however the script ends (scripts/lib/cleanup.sh).
# shellcheck source=../../scripts/lib/xvfb.sh
. "$ici/../../scripts/lib/xvfb.sh"
# shellcheck source=../../scripts/lib/atspi.sh
. "$ici/../../scripts/lib/atspi.sh"
# shellcheck source=../../scripts/lib/gestionnaire.sh
. "$ici/../../scripts/lib/gestionnaire.sh"
atspi_requis

session_de_lecteur 1280x1024x24
gestionnaire_demarre "$gestionnaire" "$work/wm.log" || { echo "FAIL: no window manager"; exit 1; }
atspi_demarre "$work/bus.log"

# The game reads and writes TAVREL.INI beside its executable: a scratch copy with no record at
# NORMAL, so that a win there opens the champion dialog.
cp "$jeu" "$work/tavrel"
printf '[NORMAL]\nScore=ERROR\nChampion=ERROR\n' >"$work/TAVREL.INI"

run_tied /usr/bin/python3 "$ici/fenetres_lecteur.py" "$work" "$gestionnaire"
