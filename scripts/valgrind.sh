#!/usr/bin/env bash
# Plays a short stretch of whole games through the main window under valgrind's memcheck, on
# the offscreen platform: random pointer events with wins and losses, then whole games won, lost
# and broken by a bad stored score. Fails on any invalid read or write, any use of an
# uninitialised value and any definite leak.
#
# Usage: scripts/valgrind.sh [build-dir]   (default: build; the window tests must be built)
# TAVREL_MONKEY_SEED and TAVREL_MONKEY_EVENTS change the random part (default 1500 events).
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=lib/cleanup.sh
. "$racine/scripts/lib/cleanup.sh"
build="${1:-$racine/build}"
tests="$build/tests"

for programme in window_test_monkey window_test_partie; do
    if [ ! -x "$tests/$programme" ]; then
        echo "valgrind.sh: $tests/$programme is missing; build the window tests first" >&2
        exit 2
    fi
done
if ! command -v valgrind >/dev/null; then
    echo "valgrind.sh: valgrind is not installed (scripts/install-deps.sh installs it)" >&2
    exit 2
fi

export QT_QPA_PLATFORM=offscreen
export TAVREL_MONKEY_SEED="${TAVREL_MONKEY_SEED:-20240611}"
export TAVREL_MONKEY_EVENTS="${TAVREL_MONKEY_EVENTS:-1500}"

# Stopped with the script, however it ends.
memcheck() {
    run_tied valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
        --errors-for-leak-kinds=definite --error-exitcode=1 --track-origins=yes \
        --num-callers=40 --suppressions="$racine/tests/valgrind/tavrel.supp" "$@"
}

memcheck "$tests/window_test_monkey" --gtest_filter='MonkeyTest.*'
memcheck "$tests/window_test_partie" --gtest_filter='PartieTest.aWinInTheFirstRow*:PartieTest.twelveRows*:PartieTest.aStoredScoreThatIsNotANumber*'
