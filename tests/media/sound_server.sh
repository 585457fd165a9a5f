#!/usr/bin/env bash
# Plays cues through the real sound service to a PulseAudio server of the test's own, on a
# null sink: the cues reach the server, and a cue started while another sounds cuts it.
# Exits 77 (skipped) when no server can be started here.
set -uo pipefail
probe="$1"
. "$(dirname "$0")/sound_server_lib.sh"
start_server

# The server's own record of streams, time-stamped, for the lifetimes of the cues' streams.
events="$dir/events"
mkfifo "$dir/subscribe"
# Line-buffered: each event is time-stamped when the server sends it, not when a buffer fills.
stdbuf -oL pactl subscribe >"$dir/subscribe" 2>/dev/null &
pids+=($!)
# Appended, so that emptying the file between runs leaves no hole.
while read -r line; do echo "$(date +%s.%N) $line"; done <"$dir/subscribe" >>"$events" &
pids+=($!)
parec --latency-msec=10 --format=u8 --channels=1 --rate=11025 -d null.monitor >"$dir/heard.raw" &
pids+=($!)
# Recording, and the subscriber hearing of other clients (each pactl here is one), before cues.
deadline=$((SECONDS + 5))
until [ -n "$(pactl list short source-outputs 2>/dev/null)" ] && grep -q "on client" "$events"; do
    [ $SECONDS -lt $deadline ] || fail "the recorder or the subscriber never reached the server"
    sleep 0.05
done

# Life span in seconds of each stream the probe opened, in order.
spans() {
    awk '/on sink-input/ { id = $NF; if ($3 == "'"'new'"'") born[id] = $1;
                           else if ($3 == "'"'remove'"'" && id in born) print $1 - born[id] }' "$events"
}
run() { # streams expected, then steps
    local streams="$1" deadline=$((SECONDS + 10))
    shift
    : >"$events"
    timeout 20 "$probe" "$@" >"$dir/probe.out" 2>"$dir/probe.err" || fail "probe $* failed: $(cat "$dir/probe.err")"
    # The server's record of the streams' ends, which comes a little after the probe's.
    until [ "$(grep -c "'remove' on sink-input" "$events")" -ge "$streams" ]; do
        [ $SECONDS -lt $deadline ] || break
        sleep 0.05
    done
    cat "$dir/probe.out"
}

# Alone, NIVSUP (1.52 s) keeps its stream for its whole length.
run 1 demarre sleep:300 NIVSUP:wait
alone=$(spans | head -1)
[ -n "$alone" ] || fail "NIVSUP never reached the server"
awk -v s="$alone" 'BEGIN { exit !(s >= 1.4) }' || fail "NIVSUP alone lasted only $alone s"

# NIVSUP cut after 0.4 s by BRAVO, which plays whole.
run 2 demarre sleep:300 NIVSUP sleep:400 BRAVO:wait
mapfile -t life < <(spans)
[ "${#life[@]}" -ge 2 ] || fail "expected two streams, saw ${#life[@]}"
awk -v s="${life[0]}" 'BEGIN { exit !(s < 1.0) }' || fail "NIVSUP was not cut: it lasted ${life[0]} s"
waited=$(awk '$1 == "BRAVO:wait" { print $2 }' "$dir/probe.out")
awk -v w="$waited" 'BEGIN { exit !(w >= 579 && w <= 2579) }' || fail "BRAVO waited $waited ms"

# The cues were heard on the sink: well over a tenth of a second of loud samples.
loud=$(od -An -v -tu1 -w1 "$dir/heard.raw" | awk '{ d = $1 - 128; if (d > 16 || d < -16) n++ } END { print n + 0 }')
[ "$loud" -ge 1100 ] || fail "the sink heard only $loud loud samples"
# The program ends cleanly after cues, every time, with the server's last answers still on
# their way (an earlier back-end crashed in its exit teardown about one run in fifteen).
for i in $(seq 8); do
    timeout 20 "$probe" demarre NIVSUP sleep:300 BRAVO:wait >"$dir/probe.out" 2>"$dir/probe.err" ||
        fail "run $i of the probe ended badly: $(tail -c 300 "$dir/probe.err")"
    grep -q '^done' "$dir/probe.out" || fail "run $i of the probe did not finish"
done

echo "PASS: streams ${alone} s alone, ${life[0]} s cut; BRAVO waited ${waited} ms; $loud loud samples"
