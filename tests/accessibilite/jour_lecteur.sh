#!/usr/bin/env bash
# The game of the day and the games chosen by their number as a screen reader's user meets them:
# the built game in a desktop session of its own (a private X server, a private session bus, the
# AT-SPI bus and registry on it), run at several dates under libfaketime and read by
# jour_lecteur.py through AT-SPI, the shared result read from the X clipboard by xclip.
# Usage: jour_lecteur.sh <tavrel executable>
set -euo pipefail
jeu="$(realpath "$1")"
ici="$(cd "$(dirname "$0")" && pwd)"

manque() { echo "SKIP: $1 missing (scripts/install-deps.sh e2e)"; exit 77; }
for outil in Xvfb xdotool dbus-daemon xclip faketime; do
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

# The game reads and writes TAVREL.INI beside its executable: a scratch copy whose NORMAL record
# no win beats, so that no champion dialog comes between the games.
cp "$jeu" "$work/tavrel"
printf '[NORMAL]\nScore=120\nChampion=ALICE\n' >"$work/TAVREL.INI"

run_tied /usr/bin/python3 "$ici/jour_lecteur.py" "$work"
