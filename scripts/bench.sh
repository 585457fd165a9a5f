#!/usr/bin/env bash
# Installs what is missing, then builds and runs every benchmark and prints the report table
# (scripts/perf-report.sh). Not part of the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"

# What only the benchmarks use: jq reads their results, xcb-damage watches the screen for the
# start-up benchmark, and the two Debian games of the kind are timed beside ours.
missing=()
for p in jq libxcb-damage0-dev sgt-puzzles colorcode; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" ||
        { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"; }
fi
exec "$root/scripts/perf-report.sh" "$@"
