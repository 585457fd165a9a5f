# An X server of the script's own, for every script that needs one. Source it, then:
#
#   xvfb_start [WxHxD]     starts Xvfb (1024x768x24 unless given) and exports DISPLAY; sets
#                          xvfb_pid. The server is stopped when the script exits, after the
#                          EXIT trap set so far (which may end its clients): set yours first.
#   xvfb_stop              stops it earlier.
#   wait_for SECONDS CMD…  runs CMD every 0.05 s until it succeeds; fails once SECONDS passed.
#
# Xvfb picks a free display itself (-displayfd), so two runs never collide, and -noreset keeps
# it from resetting when its last client leaves (the next client would pay 100–150 ms for it).

xvfb_pid=""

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
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
    rm -f "$_xvfb_display_file" "$_xvfb_display_file.log"
}

xvfb_start() {
    local screen="${1:-1024x768x24}" log
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; return 1; }
    _xvfb_display_file="$(mktemp)"
    log="$_xvfb_display_file.log"
    # Keeps the EXIT trap set so far, and runs it before the server is stopped.
    local before
    before="$(trap -p EXIT)"
    _xvfb_before_exit=""
    if [ -n "$before" ]; then
        eval "set -- $before"
        _xvfb_before_exit="$3"
    fi
    trap 'eval "$_xvfb_before_exit"; xvfb_stop' EXIT

    local fd
    exec {fd}>"$_xvfb_display_file"
    Xvfb -displayfd "$fd" -noreset -nolisten tcp -screen 0 "$screen" >"$log" 2>&1 &
    xvfb_pid=$!
    exec {fd}>&-
    _xvfb_ready() { [ -s "$_xvfb_display_file" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
    if ! wait_for 10 _xvfb_ready || [ ! -s "$_xvfb_display_file" ]; then
        echo "Xvfb did not start:" >&2
        cat "$log" >&2
        xvfb_stop
        return 1
    fi
    export DISPLAY=":$(head -n1 "$_xvfb_display_file")"
}
