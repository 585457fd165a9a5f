#!/usr/bin/env bash
# One command from a fresh Debian 12 machine: installs what is missing, builds, starts the game.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${TAVREL_BUILD_DIR:-$root/build}/bin/tavrel"
