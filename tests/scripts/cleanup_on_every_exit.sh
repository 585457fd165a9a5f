#!/usr/bin/env bash
# scripts/lib/cleanup.sh stops what a script started on every way out: its end with a status,
# a failure under set -e, an unset variable under set -u, SIGTERM, SIGINT and SIGHUP (the
# script's own EXIT trap runs too), and SIGKILL, where the parent-death signal stops them. The
# script under test (demarre_et_finit.sh) starts a real X server, session bus and AT-SPI bus;
# afterwards each pid it noted is gone, and so is every process that carries this test's mark
# (scripts/check-leftovers.sh), the ones its servers started included.
set -euo pipefail
ici="$(cd "$(dirname "$0")" && pwd)"
racine="$ici/../.."
# shellcheck source=../../scripts/lib/xvfb.sh
. "$racine/scripts/lib/xvfb.sh"
for outil in Xvfb dbus-daemon setpriv; do
    command -v "$outil" >/dev/null || { echo "SKIP: $outil missing"; exit 77; }
done

work="$(mktemp -d)"
on_exit "rm -rf '$work'"
TAVREL_ESSAI_NETTOYAGE="$$.$(date +%s%N)"
export TAVREL_ESSAI_NETTOYAGE
marque="TAVREL_ESSAI_NETTOYAGE=$TAVREL_ESSAI_NETTOYAGE"
# Whatever a failed case left (the check stops what it finds), so that it holds no output of
# this test open.
on_exit "[ ! -e '$work/debut' ] || '$racine/scripts/check-leftovers.sh' check '$work/debut' '$marque' 0 >/dev/null"

# mode, signal (or -), expected status
cas=(
    "exit - 3"
    "echec - 1"
    "inconnue - nonzero"
    "signal TERM 143"
    "signal INT 130"
    "signal HUP 129"
    "signal KILL 137"
)
for c in "${cas[@]}"; do
    read -r mode sig attendu <<<"$c"
    notes="$work/$mode-$sig"
    "$racine/scripts/check-leftovers.sh" mark "$work/debut"
    # Started with `&`, a script ignores SIGINT unless it is given back.
    env --default-signal=INT "$ici/demarre_et_finit.sh" "$mode" "$notes" &
    script=$!
    notes_ecrites() { [ -s "$notes" ] || pid_gone "$script"; }
    wait_for 30 notes_ecrites
    [ -s "$notes" ] || { echo "FAIL: $mode $sig: the script ended before starting everything"; exit 1; }
    read -r -a pids <"$notes"
    debuts=()
    for pid in "${pids[@]}"; do
        debut="$(pid_start_time "$pid")"
        if [ -z "$debut" ] || pid_gone "$pid"; then
            echo "FAIL: $mode $sig: pid $pid is not running"
            exit 1
        fi
        debuts+=("$debut")
    done
    touch "$notes.go"
    if [ "$sig" != - ]; then
        long_lance() { [ -s "$notes.long" ]; }
        wait_for 30 long_lance || { echo "FAIL: $mode $sig: the long command did not start"; exit 1; }
        pids+=("$(<"$notes.long")")
        debuts+=("$(pid_start_time "${pids[-1]}")")
        kill -"$sig" "$script"
    fi
    statut=0
    wait "$script" || statut=$?
    if [ "$attendu" = nonzero ]; then
        [ "$statut" -ne 0 ] || { echo "FAIL: $mode: status 0"; exit 1; }
    else
        [ "$statut" -eq "$attendu" ] || { echo "FAIL: $mode $sig: status $statut, expected $attendu"; exit 1; }
    fi
    if [ "$sig" != KILL ]; then
        grep -qx "own EXIT trap" "$notes.trace" 2>/dev/null ||
            { echo "FAIL: $mode $sig: the script's own EXIT trap did not run"; exit 1; }
    fi
    for i in "${!pids[@]}"; do
        parti() { [ "$(pid_start_time "${pids[i]}")" != "${debuts[i]}" ] || pid_gone "${pids[i]}"; }
        wait_for 10 parti || { echo "FAIL: $mode $sig: pid ${pids[i]} is still running"; exit 1; }
    done
    "$racine/scripts/check-leftovers.sh" check "$work/debut" "$marque" 5 ||
        { echo "FAIL: $mode $sig: processes left"; exit 1; }
    [ "$sig" = - ] || mode+=" $sig"
    echo "$mode: status $statut, ${#pids[@]} processes started and stopped, nothing left"
done
