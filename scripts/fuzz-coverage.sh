#!/usr/bin/env bash
# Runs the records-file fuzzer (as scripts/fuzz.sh does, default 120 s) in a build with clang's
# source coverage, then prints the line coverage of each file of src/records that the run
# reached: what the fuzzer explores, file by file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz-coverage"
"$root/scripts/install-deps.sh"
couverture="-fprofile-instr-generate -fcoverage-mapping"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$couverture" -DCMAKE_EXE_LINKER_FLAGS="$couverture" \
    -DTAVREL_FUZZ=ON -DTAVREL_BUILD_TESTS=OFF -DTAVREL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_records
export TMPDIR=/dev/shm
seconds="${1:-120}"
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
export LLVM_PROFILE_FILE="$build/fuzz-%p.profraw"
rm -f "$build"/fuzz-*.profraw
"$build/fuzz/fuzz_records" -max_total_time="$seconds" -max_len=8192 "$corpus" \
    "$root/fuzz/corpus" >"$build/fuzz.log" 2>&1
llvm-profdata-14 merge -sparse "$build"/fuzz-*.profraw -o "$build/fuzz.profdata"
llvm-cov-14 report "$build/fuzz/fuzz_records" -instr-profile="$build/fuzz.profdata" \
    "$root/src/records"
