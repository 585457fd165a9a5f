#!/usr/bin/env bash
# One command from a fresh Debian 12 machine: installs what is missing, builds, runs every test,
# builds everything once more as a packager would (Release, warnings as errors), builds and
# checks the Debian package, then runs every test again in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer.
# The records-file fuzzer runs over its corpus as one of the tests.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=lib/cleanup.sh
. "$root/scripts/lib/cleanup.sh"
"$root/scripts/install-deps.sh" # every group: building, the tests and their tools

# Everything from here on carries this mark, so that what the tests leave running can be told
# from the machine's own processes and other runs' (scripts/check-leftovers.sh).
TAVREL_TEST_RUN="$$.$(date +%s%N)"
export TAVREL_TEST_RUN
debut="$(mktemp)"
on_exit "rm -f '$debut'"
"$root/scripts/check-leftovers.sh" mark "$debut"

echo "== Tests"
"$root/scripts/build.sh" -DTAVREL_BUILD_TESTS=ON -DTAVREL_BUILD_BENCHMARKS=ON
ctest --test-dir "${TAVREL_BUILD_DIR:-$root/build}" --output-on-failure -j "$(nproc)" "$@"

echo "== A packager's build: Release, warnings as errors"
# Debian's packagers and others build Release (-O3), where GCC sees other things than at our
# usual -O2: everything the project builds (game, tests, tools, benchmarks) must build there
# with no warning. Built only, not run: the tests ran above and again under the sanitizers.
TAVREL_BUILD_DIR="$root/build-release" "$root/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release \
    -DTAVREL_BUILD_TESTS=ON -DTAVREL_BUILD_BENCHMARKS=ON

echo "== Debian package"
deb="$("$root/packaging/build-deb.sh")"
"$root/tests/packaging/debian_package.sh" "$deb" "$root" || [ $? -eq 77 ]

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
asan="$root/build-asan"
TAVREL_BUILD_DIR="$asan" "$root/scripts/build.sh" -DTAVREL_SANITIZE=ON -DTAVREL_BUILD_BENCHMARKS=OFF
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$asan" --output-on-failure -j "$(nproc)" --timeout 600 "$@"

echo "== Nothing left running"
"$root/scripts/check-leftovers.sh" check "$debut" "TAVREL_TEST_RUN=$TAVREL_TEST_RUN"
