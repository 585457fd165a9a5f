#!/usr/bin/env bash
# Runs a screen-reader test against the built game in a desktop session of its own: a private
# X server, a private session bus, and on it the AT-SPI bus and registry that a screen reader
# talks to. The Python script then starts the game (and, for the speech test, the speech
# server and Orca) and plays it.
# Usage: session_lecteur.sh <tavrel executable> arbre|orca
set -euo pipefail
jeu="$(realpath "$1")"
mode="$2"
ici="$(cd "$(dirname "$0")" && pwd)"

manque() { echo "SKIP: $1 missing (scripts/install-deps.sh e2e)"; exit 77; }
for outil in Xvfb xdotool dbus-daemon; do
    command -v "$outil" >/dev/null || manque "$outil"
done
if [ "$mode" = orca ]; then
    command -v orca >/dev/null || manque orca
    command -v speech-dispatcher >/dev/null || manque speech-dispatcher
    [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || manque speech-dispatcher
fi

# Everything started here is stopped however the script ends (scripts/lib/cleanup.sh).
# shellcheck source=../../scripts/lib/xvfb.sh
. "$ici/../../scripts/lib/xvfb.sh"
# shellcheck source=../../scripts/lib/atspi.sh
. "$ici/../../scripts/lib/atspi.sh"
atspi_requis

session_de_lecteur 1024x768x24
atspi_demarre "$work/bus.log"

# The game reads and writes TAVREL.INI beside its executable: a scratch copy, and a record at
# DIFFICILE only (filed under HARD).
cp "$jeu" "$work/tavrel"
printf '[HARD]\nScore=70\nChampion=BOB\n[NORMAL]\nScore=ERROR\nChampion=ERROR\n' \
    >"$work/TAVREL.INI"

run_tied /usr/bin/python3 "$ici/lecteur_partie.py" "$work" "$mode"
