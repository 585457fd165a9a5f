#!/usr/bin/env bash
# What a test run left running. Each test of the run carries one marker in its environment,
# NAME=VALUE, which every process it starts inherits (X servers, sound servers, buses, the game,
# and what they start in turn). Once the run is over, a process that carries the marker and
# started after the run began was left behind: it is listed, then stopped, and the check fails.
# Processes of the machine, of other runs and of other worktrees carry no such marker, or
# started before.
#
#   check-leftovers.sh mark FILE               notes in FILE when the run begins
#   check-leftovers.sh check FILE NAME=VALUE [SECONDS]
#                                              fails if the run left anything that is still
#                                              there after SECONDS (10 unless given) of waiting
#                                              for what is on its way out
set -euo pipefail
# shellcheck source=lib/cleanup.sh
. "$(dirname "$0")/lib/cleanup.sh"

usage() { echo "usage: $0 mark FILE | check FILE NAME=VALUE [SECONDS]" >&2; exit 2; }
[ $# -ge 2 ] || usage
case "$1" in
mark)
    [ $# -eq 2 ] || usage
    pid_start_time $$ >"$2"
    exit 0
    ;;
check)
    [[ ($# -eq 3 || $# -eq 4) && "$3" == ?*=* && "${4:-10}" =~ ^[0-9]+$ ]] || usage
    ;;
*) usage ;;
esac
since="$(<"$2")"
marker="$3"
grace="${4:-10}"

# This script and the processes it runs in (they may carry the marker too).
declare -A exempt=()
pid=$$
while [ -n "$pid" ] && [ "$pid" != 0 ]; do
    exempt[$pid]=1
    { read -r stat <"/proc/$pid/stat"; } 2>/dev/null || break
    read -r -a stat <<<"${stat##*) }"
    pid="${stat[1]}"
done

# The processes left, into the array left. Builtins only, in this shell: a child of this
# script would carry the marker.
leftovers() {
    local dir pid stat entries entry
    left=()
    for dir in /proc/[0-9]*; do
        pid="${dir#/proc/}"
        [ -z "${exempt[$pid]:-}" ] || continue
        { read -r stat <"$dir/stat"; } 2>/dev/null || continue
        read -r -a stat <<<"${stat##*) }"
        [[ "${stat[0]}" != Z && "${stat[19]}" -ge "$since" ]] || continue
        { mapfile -d '' entries <"$dir/environ"; } 2>/dev/null || continue
        for entry in "${entries[@]}"; do
            if [ "$entry" = "$marker" ]; then
                left+=("$pid")
                break
            fi
        done
    done
}

# What is on its way out (a registry that leaves once its bus has gone) gets a few seconds.
deadline=$((SECONDS + grace))
leftovers
while [[ ${#left[@]} -gt 0 && "$SECONDS" -lt "$deadline" ]]; do
    sleep 0.2
    leftovers
done
if [ ${#left[@]} -eq 0 ]; then
    echo "nothing left running by the run ($marker)"
    exit 0
fi

echo "FAIL: ${#left[@]} process(es) left running by the run ($marker):"
starts=()
for pid in "${left[@]}"; do
    start="$(pid_start_time "$pid")"
    [ -n "$start" ] || continue
    args="$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null || true)"
    args="${args% }"
    parent="$(ps -o ppid= -p "$pid" 2>/dev/null | tr -d ' ' || true)"
    echo "  pid $pid (parent $parent, $(ps -o etime= -p "$pid" | tr -d ' ') old): ${args:-[$(cat "/proc/$pid/comm" 2>/dev/null)]}"
    starts+=("$pid:$start")
done
# Stopped, so that a failed check leaves nothing either; each one only if it is still the
# process listed.
for entry in "${starts[@]}"; do
    stop_pid "${entry%%:*}" "${entry#*:}"
done
exit 1
