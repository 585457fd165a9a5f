#!/usr/bin/env bash
# Installs what is missing, then builds and runs every benchmark and prints the report table
# (scripts/perf-report.sh). Not part of the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
exec "$root/scripts/perf-report.sh" "$@"
