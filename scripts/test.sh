#!/usr/bin/env bash
# One command from a fresh Debian 12 machine: installs what is missing, builds, runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
ctest --test-dir "${TAVREL_BUILD_DIR:-$root/build}" --output-on-failure -j "$(nproc)" "$@"
