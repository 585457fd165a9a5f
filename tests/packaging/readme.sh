#!/usr/bin/env bash
# shellcheck disable=SC2016 # the backquotes are the README's own Markdown, not expansions
# What the README tells a new player about playing, installing and the records, checked against
# the game and the scripts: the open row is the highest row shown, Alt+F4 saves, what each
# command installs (groups that install-deps.sh knows), how to start and uninstall the installed
# game, where the records live, and the Debian package's name for the project's version.
# Usage: readme.sh <source dir>
set -euo pipefail
source="$1"
fail() { echo "FAIL: $*"; exit 1; }

# The README on one line, blanks squeezed: a sentence may wrap anywhere.
texte="$(tr -s ' \n' '  ' <"$source/README.md")"
dit() { grep -qP -- "$2" <<<"$texte" || fail "the README does not say $1 (/$2/)"; }

dit "the open row is the highest shown" 'the open row \(the highest row shown, the one whose holes are still grey\)'
! grep -qi 'lowest row' <<<"$texte" || fail "the README calls a row the lowest"
dit "the title bar asked of the window manager" \
    'a title bar with the caption alone, no window menu and no minimise, maximise or close button, and for a size that cannot be changed'
dit "Alt+F4 closes and saves" 'Under either, Alt\+F4 closes it and saves the records, like "Quitter"'
! grep -q 'no close button' <<<"$texte" || fail "the README still says there is no close button"
dit "Qt's own texts in French" "Qt's own texts .{0,120}are in French"
dit "every dialog centred over the game" 'Every message box and dialog opens centred over the game.s window'
dit "that playing installs the group play only, never a sound server" \
    '`\./scripts/run\.sh` \(and `\./scripts/install\.sh`\) install the group `play` only.{0,400}Never a sound server'
dit "that the tests install every group" '`\./scripts/test\.sh` installs every group: `play`, then `test`'
for groupe in play test e2e tools package; do
    "$source/scripts/install-deps.sh" --list "$groupe" >/dev/null ||
        fail "the README names a group $groupe that install-deps.sh does not know"
done
dit "how to start the installed game" 'run `~/\.local/bin/tavrel`'
dit "that uninstalling needs no build folder" 'Uninstall \(needs neither the sources nor the build folder\)'
dit "how to uninstall with the records" 'uninstall\.sh --records +# the records too'
dit "where the records live" 'in the folder of the `tavrel` executable whenever that folder can be written'
dit "the data folder for the records" '`~/\.local/share/tavrel/TAVREL\.INI`'
version="$(sed -n 's/^project(Tavrel VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")"
[ -n "$version" ] || fail "no version in CMakeLists.txt"
dit "the Debian package's name" "sudo apt install \./build-deb/tavrel_${version//./\\.}_amd64\.deb"
echo "README: open row, Alt+F4, what each command installs, the installed game, its uninstall," \
    "the records and the package tavrel_${version}_amd64.deb"
