#!/usr/bin/env bash
# Builds the records-file fuzzer with clang (the fuzz_records target of the project's own build,
# in build-fuzz/) and runs it for a bounded time (default 60 s), growing a scratch corpus in
# build-fuzz/corpus beside the committed seeds. The tests replay the seeds in every build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DTAVREL_FUZZ=ON -DTAVREL_BUILD_TESTS=OFF -DTAVREL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_records
# The scratch records files live in memory: each save syncs its file to disk.
export TMPDIR=/dev/shm
seconds="${1:-60}"
mkdir -p "$build/corpus"
# In the script's place, so that a signal to the script reaches the fuzzer.
exec "$build/fuzz/fuzz_records" -max_total_time="$seconds" -max_len=8192 "$build/corpus" \
    "$root/fuzz/corpus"
