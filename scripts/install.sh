#!/usr/bin/env bash
# Builds and installs Tavrel for the current user (prefix ~/.local unless given as $1).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${1:-$HOME/.local}"
"$root/scripts/install-deps.sh"
TAVREL_BUILD_DIR="${TAVREL_BUILD_DIR:-$root/build}" "$root/scripts/build.sh" -DCMAKE_INSTALL_PREFIX="$prefix"
cmake --install "${TAVREL_BUILD_DIR:-$root/build}" --prefix "$prefix"
echo "Installed in $prefix. The records are kept in $prefix/bin/TAVREL.INI."
