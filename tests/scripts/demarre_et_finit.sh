#!/usr/bin/env bash
# Run by cleanup_on_every_exit.sh: starts, through scripts/lib, what the end-to-end tests start
# (a session bus, an X server, the AT-SPI bus launcher, a background program), writes their
# pids to NOTES, waits for NOTES.go, then ends the way MODE says:
#   exit      exit 3
#   echec     a failing command under set -e
#   inconnue  an unset variable under set -u
#   signal    waits in a long command (run_tied) for the signal the test sends
# Usage: demarre_et_finit.sh MODE NOTES
set -euo pipefail
mode="$1"
notes="$2"
# An EXIT trap of the script's own, set with `trap` before anything starts, as
# tools/jeu_xvfb.sh sets one: it must run too.
trap 'echo "own EXIT trap" >>"$notes.trace"' EXIT
# shellcheck source=../../scripts/lib/xvfb.sh
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"

work="$(mktemp -d)"
on_exit "rm -rf '$work'"
# The AT-SPI bus keeps its socket in the runtime folder: this one's, not the machine's.
export XDG_RUNTIME_DIR="$work"
session_bus_start
xvfb_start 320x240x24
lanceur=""
dormeur=""
if [ -x /usr/libexec/at-spi-bus-launcher ]; then
    start_tied lanceur /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1
fi
start_tied dormeur sleep 600
echo "$session_bus_pid $xvfb_pid $dormeur $lanceur" >"$notes.tmp"
mv "$notes.tmp" "$notes"

wait_for 60 test -e "$notes.go"
case "$mode" in
exit) exit 3 ;;
echec) false ;;
inconnue)
    # shellcheck disable=SC2154 # unset on purpose
    echo "$variable_jamais_definie"
    ;;
signal)
    # shellcheck disable=SC2016 # expanded by the inner shell
    run_tied bash -c 'echo $$ >"$1"; exec sleep 600' - "$notes.long"
    ;;
esac
echo "FAIL: mode $mode did not end the script"
exit 0
