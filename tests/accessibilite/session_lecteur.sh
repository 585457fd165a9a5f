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
for outil in Xvfb xdotool dbus-run-session dbus-send; do
    command -v "$outil" >/dev/null || manque "$outil"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || manque at-spi2-core
# Debian's Python, which has the AT-SPI bindings, whatever python3 comes first in PATH.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || manque python3-pyatspi
if [ "$mode" = orca ]; then
    command -v orca >/dev/null || manque orca
    command -v speech-dispatcher >/dev/null || manque speech-dispatcher
    [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || manque speech-dispatcher
fi

# A session bus of our own: nothing of the desktop the test runs in is seen or disturbed.
if [ -z "${TAVREL_BUS_PRIVE:-}" ]; then
    export TAVREL_BUS_PRIVE=1
    exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=../../scripts/lib/xvfb.sh
. "$ici/../../scripts/lib/xvfb.sh"

work="$(mktemp -d)"
lanceur=""
# Never stopped half-way: a failing command here would end the script before the X server is
# stopped, and the launcher's bus may still be writing in $work while it goes.
trap '[ -z "$lanceur" ] || { kill "$lanceur" 2>/dev/null; wait "$lanceur" 2>/dev/null; } || true
      rm -rf "$work" || true' EXIT
# Stopped from outside (a time-out, Ctrl+C, a closed pipe): the same clean-up.
trap 'exit 1' INT TERM HUP PIPE
xvfb_start 1024x768x24 || { echo "FAIL: Xvfb did not start"; exit 1; }

# Everything the programs keep goes to the scratch folder.
export XDG_RUNTIME_DIR="$work" HOME="$work" XDG_CONFIG_HOME="$work/config" \
    XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
lanceur=$!
bus_pret() {
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}
wait_for 10 bus_pret || { echo "FAIL: the AT-SPI bus did not start"; cat "$work/bus.log"; exit 1; }

# The game reads and writes TAVREL.INI beside its executable: a scratch copy, and a record at
# DIFFICILE only (filed under HARD).
cp "$jeu" "$work/tavrel"
printf '[HARD]\nScore=70\nChampion=BOB\n[NORMAL]\nScore=ERROR\nChampion=ERROR\n' \
    >"$work/TAVREL.INI"

/usr/bin/python3 "$ici/lecteur_partie.py" "$work" "$mode"
