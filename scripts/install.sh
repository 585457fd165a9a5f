#!/usr/bin/env bash
# Builds and installs Tavrel for the current user (prefix ~/.local unless given as $1).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$(realpath -m "${1:-$HOME/.local}")"
build="${TAVREL_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh" play
options=()
[ -f "$build/CMakeCache.txt" ] || options=(-DTAVREL_BUILD_TESTS=OFF -DTAVREL_BUILD_BENCHMARKS=OFF)
TAVREL_BUILD_DIR="$build" "$root/scripts/build.sh" -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
cmake --install "$build" --prefix "$prefix"
echo "Installed in $prefix: start it from the Games menu, or run $prefix/bin/tavrel."
echo "The records are kept in $prefix/bin/TAVREL.INI when that folder can be written,"
echo "else in the data folder: ${XDG_DATA_HOME:-$HOME/.local/share}/tavrel/TAVREL.INI."
echo "Uninstall: $root/scripts/uninstall.sh $prefix"
