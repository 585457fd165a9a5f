#!/usr/bin/env bash
# Runs bench_quitter under what a player's desktop has: an X server with a window manager
# (openbox), a session bus, and a PulseAudio server of its own on a null sink, left to itself:
# with no stream asking it for a short latency it renders two seconds ahead of what is heard,
# the hardest case for a cue that must be heard before the program ends.
# TAVREL_QUITTER_ECOUTE=1 also records the sink's monitor with a short latency, as the sound
# tests do, which keeps the sink's latency short all along.
# Arguments after the benchmark go to it (--benchmark_out=…).
# Exits 77 (skipped) when a tool is missing or no server can be started here.
# Usage: quitter.sh <bench_quitter> [benchmark arguments]
set -uo pipefail
banc="$1"
shift
ici="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../../tests/media/sound_server_lib.sh
. "$ici/../../tests/media/sound_server_lib.sh"
# shellcheck source=../../scripts/lib/xvfb.sh
. "$ici/../../scripts/lib/xvfb.sh"
for outil in Xvfb xdotool openbox parec dbus-daemon; do
    command -v "$outil" >/dev/null || skip "$outil is not installed"
done

start_server
session_bus_start || fail "the session bus did not start"
xvfb_start 1024x768x24 || fail "Xvfb did not start"
export XDG_RUNTIME_DIR="$dir"
openbox --sm-disable >"$dir/openbox.log" 2>&1 &
pids+=($!)
gere() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 gere || fail "openbox did not start: $(tail -n 3 "$dir/openbox.log")"
if [ "${TAVREL_QUITTER_ECOUTE:-0}" = 1 ]; then
    parec --latency-msec=10 --format=u8 --channels=1 --rate=11025 -d null.monitor >/dev/null &
    pids+=($!)
    enregistre() { [ -n "$(pactl list short source-outputs 2>/dev/null)" ]; }
    wait_for 5 enregistre || fail "the recorder never reached the server"
fi

QT_QPA_PLATFORM=offscreen "$banc" "$@"
