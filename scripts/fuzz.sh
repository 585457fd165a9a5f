#!/usr/bin/env bash
# Builds the records-file fuzzer with clang and runs it: over the committed corpus only
# (--corpus-only, as the tests do), or for a bounded time (default 60 s) that grows a scratch
# corpus in build-fuzz/corpus beside the committed seeds.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
"$root/scripts/install-deps.sh"
cmake -S "$root/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)"
# The scratch records files live in memory: each save syncs its file to disk.
export TMPDIR=/dev/shm
if [ "${1:-}" = "--corpus-only" ]; then
    "$build/fuzz_records" "$root"/fuzz/corpus/*
    exit 0
fi
seconds="${1:-60}"
mkdir -p "$build/corpus"
"$build/fuzz_records" -max_total_time="$seconds" -max_len=8192 "$build/corpus" "$root/fuzz/corpus"
