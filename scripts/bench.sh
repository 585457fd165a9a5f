#!/usr/bin/env bash
# Installs what is missing, then builds and runs every benchmark and prints the report table
# (scripts/perf-report.sh). Not part of the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# The two Debian games of the kind, timed beside ours by the start-up benchmark.
"$root/scripts/install-deps.sh" bench
exec "$root/scripts/perf-report.sh" "$@"
