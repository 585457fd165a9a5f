# shellcheck shell=bash
# Shared by the sound-server tests: starts a PulseAudio server with a null sink in a folder of
# its own and cleans everything up on exit. Sourced; defines dir, server, pids, fail, skip.
# What a test starts in the background goes into pids: stopped at the end, last first.
# shellcheck source=../../scripts/lib/cleanup.sh
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/cleanup.sh"
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

for tool in pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

dir="$(mktemp -d)"
on_exit "rm -rf '$dir'"
server=""
pids=()
stop_pids() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do stop_pid "${pids[i]}"; done
}

start_server() {
    export XDG_RUNTIME_DIR="$dir" HOME="$dir"
    unset PULSE_SERVER
    start_tied server pulseaudio --daemonize=no -n --exit-idle-time=-1 --load=module-null-sink \
        --load=module-native-protocol-unix --log-target=file:"$dir/server.log"
    # Its clients first.
    on_exit stop_pids
    for _ in $(seq 1 50); do
        pactl info >/dev/null 2>&1 && return 0
        pid_gone "$server" && break
        sleep 0.1
    done
    skip "no PulseAudio server could be started here: $(tail -n 3 "$dir/server.log" 2>/dev/null)"
}
