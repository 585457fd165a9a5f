#!/usr/bin/env bash
# The libraries the game loads at start-up (ldd: its whole tree) hold nothing of the sound
# back-end, and the module holds it: libpulse.
set -uo pipefail
game="$1" module="$2"
fail() { echo "FAIL: $*"; exit 1; }

game_libs="$(ldd "$game")" || fail "ldd $game failed"
grep -q 'libQt6Widgets' <<<"$game_libs" || fail "ldd does not list Qt Widgets for the game: $game_libs"
if grep -E 'libQt6Multimedia|libQt6Network|libpulse' <<<"$game_libs"; then
    fail "the game loads the sound back-end at start-up"
fi

module_libs="$(ldd "$module")" || fail "ldd $module failed"
grep -q "libpulse.so" <<<"$module_libs" || fail "the module does not link libpulse.so"
if grep -q 'not found' <<<"$module_libs"; then
    fail "the module misses libraries: $module_libs"
fi
echo PASS
