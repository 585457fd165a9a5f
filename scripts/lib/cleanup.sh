# shellcheck shell=bash
# One EXIT trap for the whole script: whatever the script starts says how to stop it, and every
# way out (its end, `exit`, a failure under `set -e`, SIGINT, SIGTERM, SIGHUP, SIGPIPE) runs
# those stops once, the last one registered first. Source it (scripts/lib/xvfb.sh does), then:
#
#   on_exit CMD            runs CMD (one string, evaluated) when the script ends
#   start_tied VAR CMD…    starts CMD in the background and sets VAR to its pid. It is stopped
#                          when the script ends, and gets SIGTERM from the kernel if the script
#                          dies without the chance to stop it (SIGKILL, a ctest time-out)
#   run_tied CMD…          runs CMD and returns its status, like a foreground command, except
#                          that a signal to the script stops CMD and ends the script at once
#                          (bash holds its traps until a foreground command has returned)
#   stop_pid PID [START]   SIGTERM, SIGKILL if still there 10 s later, then reaped; nothing
#                          unless PID is this shell's child or, given START (its start time in
#                          /proc/PID/stat), still that same process, so a reused pid is safe
#   pid_gone PID           true once PID has ended (gone, or a zombie left to its parent)
#   pid_start_time PID     its start time, in clock ticks since boot; nothing once it is gone
#
# Never set an EXIT trap with `trap` after this: an EXIT trap set so far with `trap` (as
# tools/jeu_xvfb.sh does) is taken in at the next on_exit and run before the registered stops,
# since it may end the clients of a server registered earlier.

# An EXIT trap set with `trap` is kept, to run first; ours takes its place.
_cleanup_take_trap() {
    local current words
    current="$(trap -p EXIT)"
    [ "$current" != "trap -- '_cleanup_run' EXIT" ] || return 0
    if [ -n "$current" ]; then
        # trap -- 'COMMAND' EXIT
        eval "words=($current)"
        _cleanup_adopted+=("${words[2]}")
    fi
    trap _cleanup_run EXIT
}

on_exit() {
    _cleanup_take_trap
    _cleanup_steps+=("$1")
}

if [ -z "${_cleanup_loaded:-}" ]; then
    _cleanup_loaded=1
    _cleanup_steps=()
    _cleanup_adopted=()
    # Parent-death signals need setpriv (util-linux): without it, the trap alone.
    _cleanup_tie=()
    if command -v setpriv >/dev/null && setpriv --pdeathsig TERM true 2>/dev/null; then
        _cleanup_tie=(setpriv --pdeathsig TERM)
    fi
    _cleanup_take_trap
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 141' PIPE
    trap 'exit 143' TERM
fi

_cleanup_run() {
    local status=$? i
    # A clean-up step that fails or names an unset variable must not skip the others.
    set +eu
    trap '' INT TERM HUP PIPE
    for ((i = 0; i < ${#_cleanup_adopted[@]}; i++)); do
        eval "${_cleanup_adopted[i]}"
    done
    for ((i = ${#_cleanup_steps[@]} - 1; i >= 0; i--)); do
        eval "${_cleanup_steps[i]}"
    done
    _cleanup_adopted=()
    _cleanup_steps=()
    exit "$status"
}


# Field 22 of /proc/PID/stat.
pid_start_time() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 0
    # The fields after the command name, which may hold blanks and parentheses.
    read -r -a stat <<<"${stat##*) }"
    echo "${stat[19]}"
}

pid_gone() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 0
    stat="${stat##*) }"
    [ "${stat%% *}" = Z ]
}

stop_pid() {
    local pid="$1" start="${2:-}" stat
    if [ -n "$start" ]; then
        [ "$(pid_start_time "$pid")" = "$start" ] || return 0
    else
        { read -r stat <"/proc/$pid/stat"; } 2>/dev/null || return 0
        read -r -a stat <<<"${stat##*) }"
        [ "${stat[1]}" = "$$" ] || return 0
    fi
    kill -TERM "$pid" 2>/dev/null || return 0
    # A process stopped with SIGSTOP only sees its SIGTERM once continued.
    kill -CONT "$pid" 2>/dev/null || true
    local deadline=$((SECONDS + 10))
    until pid_gone "$pid"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            kill -KILL "$pid" 2>/dev/null || true
            break
        fi
        sleep 0.05
    done
    wait "$pid" 2>/dev/null || true
}

start_tied() {
    local _start_tied_var="$1"
    shift
    "${_cleanup_tie[@]}" "$@" &
    printf -v "$_start_tied_var" '%s' "$!"
    on_exit "stop_pid $! $(pid_start_time $!)"
}

run_tied() {
    local steps=${#_cleanup_steps[@]} pid status=0
    # Started with `&`, a command reads /dev/null unless its input is named.
    "${_cleanup_tie[@]}" "$@" <&0 &
    pid=$!
    on_exit "stop_pid $pid $(pid_start_time "$pid")"
    wait "$pid" || status=$?
    _cleanup_steps=("${_cleanup_steps[@]:0:steps}")
    return "$status"
}
