# Shared by the sound-server tests: starts a PulseAudio server with a null sink in a folder of
# its own and cleans everything up on exit. Sourced; defines dir, server, pids, fail, skip.
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }

for tool in pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

dir="$(mktemp -d)"
server=""
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    if [ -n "$server" ]; then
        kill -CONT "$server" 2>/dev/null
        kill "$server" 2>/dev/null
        wait "$server" 2>/dev/null
    fi
    rm -rf "$dir"
}
trap cleanup EXIT

start_server() {
    export XDG_RUNTIME_DIR="$dir" HOME="$dir"
    unset PULSE_SERVER
    pulseaudio --daemonize=no -n --exit-idle-time=-1 --load=module-null-sink \
        --load=module-native-protocol-unix --log-target=file:"$dir/server.log" &
    server=$!
    for _ in $(seq 1 50); do
        pactl info >/dev/null 2>&1 && return 0
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    skip "no PulseAudio server could be started here: $(tail -n 3 "$dir/server.log" 2>/dev/null)"
}
