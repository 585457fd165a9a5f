#!/usr/bin/env bash
# Removes what the last install put in place, as listed in the build's install manifest.
# TAVREL.INI, which holds the player's records, is never part of it and stays.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
manifest="${TAVREL_BUILD_DIR:-$root/build}/install_manifest.txt"
if [ ! -f "$manifest" ]; then
    echo "No install manifest at $manifest: nothing to remove." >&2
    exit 1
fi
while IFS= read -r f || [ -n "$f" ]; do
    case "$(basename "$f")" in
        TAVREL.INI) continue ;;
    esac
    rm -f -- "$f"
done < "$manifest"
echo "Removed the files listed in $manifest."
