#!/usr/bin/env bash
# scripts/check-leftovers.sh, which ends every test run, fails on what the run left and only on
# that: of four detached processes, it lists and stops the one that carries the run's mark and
# started after the run began, and leaves alone the one started before, the one with another
# mark and the one whose mark only begins like the run's. Once that one is stopped, it passes.
set -euo pipefail
racine="$(cd "$(dirname "$0")/../.." && pwd)"
# shellcheck source=../../scripts/lib/cleanup.sh
. "$racine/scripts/lib/cleanup.sh"
verifie="$racine/scripts/check-leftovers.sh"

work="$(mktemp -d)"
on_exit "rm -rf '$work'"
valeur="$$.$(date +%s%N)"
marque="TAVREL_ESSAI_RESTES=$valeur"

# Starts a sleep of its own session, as a daemon would be, with the environment entry given;
# notes "pid start" in the file named.
detache() { # entry file
    # shellcheck disable=SC2016 # expanded by the inner shell
    env "$1" setsid -f bash -c 'echo $$ >"$1"; exec sleep 600' - "$2.pid"
    local i
    for i in $(seq 200); do
        [ -s "$2.pid" ] && break
        sleep 0.05
    done
    [ -s "$2.pid" ] || { echo "FAIL: $2 did not start"; exit 1; }
    local pid
    pid="$(<"$2.pid")"
    echo "$pid $(pid_start_time "$pid")" >"$2"
    on_exit "stop_pid $(<"$2")"
}
vivant() { # file
    local pid start
    read -r pid start <"$1"
    [ "$(pid_start_time "$pid")" = "$start" ] && ! pid_gone "$pid"
}

detache "$marque" "$work/avant"
# Clock ticks are a hundredth of a second: the run begins in a later one.
sleep 0.05
"$verifie" mark "$work/debut"
sleep 0.05
detache "$marque" "$work/reste"
detache "TAVREL_ESSAI_RESTES=autre.$valeur" "$work/autre"
detache "${marque}9" "$work/prefixe"

statut=0
sortie="$("$verifie" check "$work/debut" "$marque" 1)" || statut=$?
echo "$sortie"
[ "$statut" -eq 1 ] || { echo "FAIL: the check ended with $statut, expected 1"; exit 1; }
read -r reste _ <"$work/reste"
grep -q "^  pid $reste " <<<"$sortie" || { echo "FAIL: the process left is not listed"; exit 1; }
[ "$(grep -c '^  pid ' <<<"$sortie")" -eq 1 ] || { echo "FAIL: more than the process left listed"; exit 1; }
! vivant "$work/reste" || { echo "FAIL: the process left was not stopped"; exit 1; }
for f in avant autre prefixe; do
    vivant "$work/$f" || { echo "FAIL: the check stopped the process \"$f\""; exit 1; }
done
echo "listed and stopped the one left; the one started before, the one of another run and the prefix untouched"

"$verifie" check "$work/debut" "$marque" 1 || { echo "FAIL: the check fails with nothing left"; exit 1; }
