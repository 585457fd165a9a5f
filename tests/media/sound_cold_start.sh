#!/usr/bin/env bash
# The greeting asked for as the very first thing, with the sound side not yet started, is heard
# whole even when the sound side's start takes longer than the greeting itself (here a server
# that only answers after a second, like one busy starting up).
# Exits 77 (skipped) when no server can be started here.
set -uo pipefail
probe="$1"
. "$(dirname "$0")/sound_server_lib.sh"
start_server

# Waits up to $2 seconds for a line matching $1 in the server's event log.
wait_event() {
    local deadline=$((SECONDS + $2))
    until grep -q "$1" "$dir/events"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}
# One run of the probe: BONJOUR first, then it waits for the test's word to end.
# $1: how long the server stays stopped after the probe starts (0: not stopped).
greet() {
    local stopped="$1"
    stdbuf -oL pactl subscribe >"$dir/events" 2>/dev/null &
    local subscriber=$!
    pids+=("$subscriber")
    parec --latency-msec=10 --format=u8 --channels=1 --rate=11025 -d null.monitor >"$dir/heard.raw" &
    local recorder=$!
    pids+=("$recorder")
    # Recording, and the subscriber hearing of other clients (each pactl here is one), before
    # the probe starts.
    local deadline=$((SECONDS + 5))
    until [ -n "$(pactl list short source-outputs 2>/dev/null)" ] && grep -q "on client" "$dir/events"; do
        [ $SECONDS -lt $deadline ] || fail "the recorder never reached the server"
        sleep 0.05
    done

    [ "$stopped" = 0 ] || kill -STOP "$server"
    mkfifo "$dir/go"
    timeout 20 "$probe" BONJOUR attend <"$dir/go" >"$dir/probe.out" 2>"$dir/probe.err" &
    local run=$!
    pids+=("$run")
    exec 3>"$dir/go"
    if [ "$stopped" != 0 ]; then
        sleep "$stopped"
        kill -CONT "$server"
    fi
    wait_event "'new' on sink-input" 10 || fail "BONJOUR never reached the server (stopped $stopped s)"
    wait_event "'remove' on sink-input" 10 || fail "BONJOUR never ended (stopped $stopped s)"
    # Most of BONJOUR's loud samples (about 1,500 in the whole cue) reach the recorder, which
    # writes them out a little after the server has played them.
    local loud=0 deadline=$((SECONDS + 5))
    while :; do
        loud=$(od -An -v -tu1 -w1 "$dir/heard.raw" |
            awk '{ d = $1 - 128; if (d > 16 || d < -16) n++ } END { print n + 0 }')
        [ "$loud" -ge 1200 ] || [ $SECONDS -ge $deadline ] && break
        sleep 0.1
    done
    echo >&3
    exec 3>&-
    wait "$run" || fail "the probe ended badly: $(tail -c 300 "$dir/probe.err")"
    rm -f "$dir/go"
    kill "$recorder" "$subscriber" 2>/dev/null
    wait "$recorder" "$subscriber" 2>/dev/null
    [ "$loud" -ge 1200 ] || fail "the sink heard only $loud loud samples (stopped $stopped s)"
    echo "server stopped $stopped s at start: BONJOUR heard, $loud loud samples"
}

greet 0
# Stopped for longer than BONJOUR lasts (0.75 s), less than the sound side waits for it.
greet 0.9
echo PASS
