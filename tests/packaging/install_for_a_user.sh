#!/usr/bin/env bash
# Installs the build into a scratch prefix as a user would, checks what lands where, and
# uninstalls it again without touching the player's records.
# Usage: install_for_a_user.sh <build dir> <source dir>
set -euo pipefail
build="$1"
source="$2"
prefix="$(mktemp -d)"
# The build's install manifest says what a real install put in place: keep it for its uninstall.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp "$manifest" "$prefix.manifest"
restaure() {
    if [ -f "$prefix.manifest" ]; then mv "$prefix.manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$prefix"
}
trap restaure EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

attendus=(
    bin/tavrel
    share/applications/tavrel.desktop
    share/metainfo/io.github.tavrel.Tavrel.metainfo.xml
)
for size in 16 32 48 64 128 256; do
    attendus+=("share/icons/hicolor/${size}x${size}/apps/tavrel.png")
done
for f in "${attendus[@]}"; do
    [ -e "$prefix/$f" ] || { echo "FAIL: $f not installed"; exit 1; }
done
[ -x "$prefix/bin/tavrel" ] || { echo "FAIL: bin/tavrel is not executable"; exit 1; }
for size in 16 32 48 64 128 256; do
    got="$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/tavrel.png")"
    [ "$got" = "${size}x${size}" ] || { echo "FAIL: the ${size} px icon is $got"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/tavrel.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.tavrel.Tavrel.metainfo.xml" >/dev/null
echo "installed: ${#attendus[@]} files in place, desktop entry and metadata valid"

# Uninstall removes what the install put in place, never the records.
printf '[NORMAL]\nScore=90\nChampion=BOB\n' >"$prefix/bin/TAVREL.INI"
TAVREL_BUILD_DIR="$build" "$source/scripts/uninstall.sh" >/dev/null
for f in "${attendus[@]}"; do
    [ ! -e "$prefix/$f" ] || { echo "FAIL: $f left after uninstall"; exit 1; }
done
[ -f "$prefix/bin/TAVREL.INI" ] || { echo "FAIL: uninstall removed TAVREL.INI"; exit 1; }
echo "uninstalled: every installed file gone, TAVREL.INI kept"
