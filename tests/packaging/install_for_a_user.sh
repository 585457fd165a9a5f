#!/usr/bin/env bash
# Installs the build into a scratch prefix as a user would, checks what lands where and that
# the menu entry starts the installed executable by its full path, then uninstalls it with the
# script the install left in the prefix, the build folder's manifest out of reach, without
# touching the player's records unless asked to.
# Usage: install_for_a_user.sh <build dir> <source dir>
set -euo pipefail
# shellcheck source=../../scripts/lib/cleanup.sh
. "$(dirname "$0")/../../scripts/lib/cleanup.sh"
build="$1"
scratch="$(mktemp -d)"
# A blank in the prefix: the menu entry must still name the executable as one argument.
prefix="$scratch/mon dossier"
# The build's install manifest says what a real install put in place: keep it for its uninstall,
# and keep it out of reach meanwhile, as if the build folder were gone.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && mv "$manifest" "$scratch/build.manifest"
restaure() {
    rm -f "$manifest"
    [ -f "$scratch/build.manifest" ] && mv "$scratch/build.manifest" "$manifest"
    rm -rf "$scratch"
}
on_exit restaure
export XDG_DATA_HOME="$scratch/donnees"
fail() { echo "FAIL: $*"; exit 1; }

installe() {
    cmake --install "$build" --prefix "$prefix" >/dev/null
    rm -f "$manifest"
}
installe

attendus=(
    bin/tavrel
    share/applications/tavrel.desktop
    share/metainfo/io.github.tavrel.Tavrel.metainfo.xml
    share/man/man6/tavrel.6
    share/tavrel/uninstall.sh
    share/tavrel/install_manifest.txt
)
for size in 16 32 48 64 128 256; do
    attendus+=("share/icons/hicolor/${size}x${size}/apps/tavrel.png")
done
for f in "${attendus[@]}"; do
    [ -e "$prefix/$f" ] || fail "$f not installed"
done
[ -x "$prefix/bin/tavrel" ] || fail "bin/tavrel is not executable"
[ -x "$prefix/share/tavrel/uninstall.sh" ] || fail "share/tavrel/uninstall.sh is not executable"
# The sound module, whatever its name, where the game looks for it: ../lib/tavrel from bin.
modules=("$prefix"/lib/tavrel/*.so)
[ -f "${modules[0]}" ] || fail "no sound module in lib/tavrel"
for size in 16 32 48 64 128 256; do
    got="$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/tavrel.png")"
    [ "$got" = "${size}x${size}" ] || fail "the ${size} px icon is $got"
done

entree="$prefix/share/applications/tavrel.desktop"
desktop-file-validate "$entree"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.tavrel.Tavrel.metainfo.xml" >/dev/null
exec_ligne="$(grep '^Exec=' "$entree")"
[ "$exec_ligne" = "Exec=\"$prefix/bin/tavrel\"" ] || fail "menu entry has $exec_ligne"
# Generic words only, in English with French translations.
! grep -qi 'mastermind' "$entree" || fail "the menu entry names a trademarked game"
for cle in Name Comment Keywords; do
    grep -q "^$cle=" "$entree" || fail "no English $cle"
    grep -q "^$cle\[fr\]=" "$entree" || fail "no French $cle"
done
echo "installed: ${#attendus[@]} files and the sound module in place, desktop entry and metadata" \
    "valid, menu entry starts $prefix/bin/tavrel"

# Every file the install put in place is in the list it left in the prefix.
while IFS= read -r f; do
    [ -e "$f" ] || fail "the uninstall list names $f, which is not installed"
done <"$prefix/share/tavrel/install_manifest.txt"
en_place="$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)"
listes="$(sed "s|^$prefix/||" "$prefix/share/tavrel/install_manifest.txt" | sort)"
[ "$en_place" = "$listes" ] || fail "installed files and uninstall list differ:
$(diff <(echo "$en_place") <(echo "$listes") || true)"

# Uninstall with the script in the prefix, neither sources nor build folder needed: it removes
# what the install put in place and the game's own folders, never the records, and says how to
# remove them.
printf '[NORMAL]\nScore=90\nChampion=BOB\n' >"$prefix/bin/TAVREL.INI"
mkdir -p "$XDG_DATA_HOME/tavrel"
printf '[FACILE]\nScore=120\nChampion=ANNE\n' >"$XDG_DATA_HOME/tavrel/TAVREL.INI"
cp "$prefix/share/tavrel/uninstall.sh" "$scratch/copie.sh" # to run it from a folder of its own
sortie="$(cd / && TAVREL_BUILD_DIR="$scratch/pas-de-build" "$prefix/share/tavrel/uninstall.sh")" ||
    fail "uninstall failed: $sortie"
for f in "${attendus[@]}"; do
    [ ! -e "$prefix/$f" ] || fail "$f left after uninstall"
done
for d in lib/tavrel share/tavrel; do
    [ ! -e "$prefix/$d" ] || fail "$d left after uninstall"
done
[ -f "$prefix/bin/TAVREL.INI" ] || fail "uninstall removed bin/TAVREL.INI"
[ -f "$XDG_DATA_HOME/tavrel/TAVREL.INI" ] || fail "uninstall removed the data folder's TAVREL.INI"
grep -qF "rm '$prefix/bin/TAVREL.INI'" <<<"$sortie" || fail "uninstall did not say how to remove
the records beside the executable: $sortie"
grep -qF "rm '$XDG_DATA_HOME/tavrel/TAVREL.INI'" <<<"$sortie" || fail "uninstall did not say how
to remove the records in the data folder: $sortie"
echo "uninstalled without the build folder: every installed file and lib/tavrel, share/tavrel" \
    "gone, both TAVREL.INI kept and named"

# Uninstalling asked to take the records removes them too; the prefix is given this time.
installe
"$scratch/copie.sh" --records "$prefix" >/dev/null
[ ! -e "$prefix/bin/tavrel" ] || fail "uninstall --records left bin/tavrel"
[ ! -e "$prefix/bin/TAVREL.INI" ] || fail "uninstall --records left bin/TAVREL.INI"
[ ! -e "$XDG_DATA_HOME/tavrel" ] || fail "uninstall --records left the data folder"
echo "uninstalled with --records: the records gone too"
