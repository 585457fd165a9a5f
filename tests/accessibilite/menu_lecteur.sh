#!/usr/bin/env bash
# The game's context menu as a screen reader meets it: the built game in a desktop session of
# its own (a private X server, a private session bus, the AT-SPI bus and registry on it), read
# by menu_lecteur.py through AT-SPI.
# Usage: menu_lecteur.sh <tavrel executable>
set -euo pipefail
jeu="$(realpath "$1")"
ici="$(cd "$(dirname "$0")" && pwd)"

manque() { echo "SKIP: $1 missing (scripts/install-deps.sh e2e)"; exit 77; }
for outil in Xvfb xdotool dbus-daemon cc nm; do
    command -v "$outil" >/dev/null || manque "$outil"
done

# Everything started here is stopped however the script ends (scripts/lib/cleanup.sh).
# shellcheck source=../../scripts/lib/xvfb.sh
. "$ici/../../scripts/lib/xvfb.sh"
# shellcheck source=../../scripts/lib/atspi.sh
. "$ici/../../scripts/lib/atspi.sh"
atspi_requis

session_de_lecteur 1024x768x24
atspi_demarre "$work/bus.log"

# The game reads and writes TAVREL.INI beside its executable: a scratch copy with no game kept
# and the options left to their defaults.
cp "$jeu" "$work/tavrel"
printf '[NORMAL]\nScore=ERROR\nChampion=ERROR\n' >"$work/TAVREL.INI"
# Every game draws the same code of its level: all take one number (numero_fixe).
# shellcheck source=../window/photos_jeu.sh
. "$ici/../window/photos_jeu.sh"
numero_fixe

run_tied /usr/bin/python3 "$ici/menu_lecteur.py" "$work"
