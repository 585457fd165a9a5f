# shellcheck shell=bash
# An X server of the script's own, for every script that needs one, and a session bus. Source
# it, then:
#
#   xvfb_start [WxHxD]     starts Xvfb (1024x768x24 unless given) and exports DISPLAY; sets
#                          xvfb_pid. The server is stopped when the script ends, however it
#                          ends (scripts/lib/cleanup.sh).
#   xvfb_stop              stops it earlier.
#   session_bus_start      starts a session bus of the script's own, as every desktop has, and
#                          exports DBUS_SESSION_BUS_ADDRESS; sets session_bus_pid. The bus is
#                          stopped when the script ends, and the services it started (the
#                          AT-SPI bus and registry) leave with it.
#   wait_for SECONDS CMD…  runs CMD every 0.05 s until it succeeds; fails once SECONDS passed.
#
# Xvfb picks a free display itself (-displayfd), so two runs never collide, and -noreset keeps
# it from resetting when its last client leaves (the next client would pay 100–150 ms for it).

# shellcheck source=cleanup.sh
. "$(dirname "${BASH_SOURCE[0]}")/cleanup.sh"

xvfb_pid=""
session_bus_pid=""

wait_for() {
    local ms
    if [[ "$1" == *.* ]]; then
        local whole="${1%.*}" frac="${1#*.}000"
        ms=$((10#${whole:-0} * 1000 + 10#${frac:0:3}))
    else
        ms=$(($1 * 1000))
    fi
    shift
    local deadline=$(($(date +%s%N) / 1000000 + ms))
    until "$@"; do
        [ "$(($(date +%s%N) / 1000000))" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

xvfb_stop() {
    [ -n "$xvfb_pid" ] || return 0
    stop_pid "$xvfb_pid"
    xvfb_pid=""
    rm -f "$_xvfb_display_file" "$_xvfb_display_file.log"
}

xvfb_start() {
    local screen="${1:-1024x768x24}" log
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; return 1; }
    _xvfb_display_file="$(mktemp)"
    log="$_xvfb_display_file.log"
    on_exit "rm -f '$_xvfb_display_file' '$log'"

    local fd
    exec {fd}>"$_xvfb_display_file"
    start_tied xvfb_pid Xvfb -displayfd "$fd" -noreset -nolisten tcp -screen 0 "$screen" >"$log" 2>&1
    exec {fd}>&-
    # shellcheck disable=SC2317 # called through wait_for
    _xvfb_ready() { [ -s "$_xvfb_display_file" ] || pid_gone "$xvfb_pid"; }
    if ! wait_for 10 _xvfb_ready || [ ! -s "$_xvfb_display_file" ]; then
        echo "Xvfb did not start:" >&2
        cat "$log" >&2
        xvfb_stop
        return 1
    fi
    DISPLAY=":$(head -n1 "$_xvfb_display_file")"
    export DISPLAY
}

session_bus_start() {
    command -v dbus-daemon >/dev/null || { echo "dbus-daemon is not installed" >&2; return 1; }
    local address fd
    address="$(mktemp)"
    on_exit "rm -f '$address' '$address.log'"
    # The bus, and every service it starts on demand (the AT-SPI bus launcher among them), get
    # a runtime folder of the run's own: without one the launcher puts its bus's socket in
    # ~/.cache/at-spi, one path for every run of the same user, where the runs beside this one
    # replace it and remove it under this run's clients.
    local runtime
    runtime="$(mktemp -d)"
    on_exit "rm -rf '$runtime'"
    exec {fd}>"$address"
    start_tied session_bus_pid env XDG_RUNTIME_DIR="$runtime" \
        dbus-daemon --session --nofork --print-address="$fd" >"$address.log" 2>&1
    exec {fd}>&-
    # shellcheck disable=SC2317 # called through wait_for
    _session_bus_ready() { grep -q '^unix:' "$address" || pid_gone "$session_bus_pid"; }
    if ! wait_for 10 _session_bus_ready || ! grep -q '^unix:' "$address"; then
        echo "the session bus did not start:" >&2
        cat "$address.log" >&2
        return 1
    fi
    DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$address")"
    export DBUS_SESSION_BUS_ADDRESS
}
