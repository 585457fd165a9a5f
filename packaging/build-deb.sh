#!/usr/bin/env bash
# Builds the Debian package tavrel_<version>_<arch>.deb in build-deb/ (or $TAVREL_DEB_BUILD_DIR)
# and prints its path. Needs dpkg-dev (dpkg-shlibdeps) besides what building needs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TAVREL_DEB_BUILD_DIR:-$root/build-deb}"
options=()
command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVREL_WERROR=ON -DTAVREL_DEBIAN_PACKAGE=ON \
    -DCMAKE_INSTALL_PREFIX=/usr -DTAVREL_BUILD_TESTS=OFF -DTAVREL_BUILD_BENCHMARKS=OFF \
    "${options[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -f "$build"/tavrel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/tavrel_*.deb
