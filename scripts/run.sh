#!/usr/bin/env bash
# One command from a fresh Debian 12 machine: installs what building and playing need (never the
# test tools, never a sound server), builds, starts the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TAVREL_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" play
# A first build for playing leaves the tests and benchmarks out (scripts/test.sh turns them on).
options=()
[ -f "$build/CMakeCache.txt" ] || options=(-DTAVREL_BUILD_TESTS=OFF -DTAVREL_BUILD_BENCHMARKS=OFF)
TAVREL_BUILD_DIR="$build" "$root/scripts/build.sh" "${options[@]}"
exec "$build/bin/tavrel"
