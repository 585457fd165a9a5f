#!/usr/bin/env bash
# A sound server that accepts connections and never answers (stopped with SIGSTOP), before the
# first cue and in the middle of a run: background cues return at once, waited cues within
# their length plus 2 s, and the program ends promptly and cleanly.
# Exits 77 (skipped) when no server can be started here.
set -uo pipefail
probe="$1"
. "$(dirname "$0")/sound_server_lib.sh"
start_server

check() { # probe output, step, most milliseconds
    local took
    took=$(awk -v s="$2" '$1 == s { print $2; exit }' "$1")
    [ -n "$took" ] || fail "$2 did not return"
    awk -v t="$took" -v m="$3" 'BEGIN { exit !(t <= m) }' || fail "$2 took $took ms (at most $3)"
    echo "$2: $took ms"
}
# True once the server is seen stopped, within 2 s.
server_stopped() {
    local deadline=$((SECONDS + 2))
    until [ "$(ps -o state= -p "$server")" = T ]; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}
run() { # stop the server after this many seconds, then steps
    local after="$1"
    shift
    kill -CONT "$server"
    if [ "$after" = 0 ]; then
        kill -STOP "$server"
        server_stopped || fail "the server did not stop"
    else
        (sleep "$after"; kill -STOP "$server") &
        pids+=($!)
    fi
    local start=$SECONDS
    timeout 20 "$probe" "$@" >"$dir/probe.out" 2>"$dir/probe.err"
    local rc=$?
    [ $rc -eq 0 ] || fail "probe $* ended with $rc: $(tail -n 3 "$dir/probe.err")"
    grep -qx 'done' "$dir/probe.out" || fail "probe $* did not end its sound service"
    [ $((SECONDS - start)) -le 8 ] || fail "probe $* took $((SECONDS - start)) s to end"
}

# Stopped before the program starts.
run 0 BONJOUR sleep:200 ABIENTOT:wait
check "$dir/probe.out" BONJOUR 200
check "$dir/probe.out" ABIENTOT:wait 2627

# Stopped after a first cue, while another sounds.
run 1.2 BONJOUR:wait sleep:600 NIVSUP sleep:800 BRAVO ESSAYEZ:wait
check "$dir/probe.out" BRAVO 200
check "$dir/probe.out" ESSAYEZ:wait 3218
echo PASS
