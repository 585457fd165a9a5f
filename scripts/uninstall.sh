#!/usr/bin/env bash
# Removes a per-user install of Tavrel: the files listed in <prefix>/share/tavrel/install_manifest.txt,
# which the install wrote there, then its own empty folders. Needs neither the sources nor the
# build folder: the install puts this script beside that list.
#   uninstall.sh [--records] [<prefix>]     prefix ~/.local unless given (or this script's own)
# The player's records (TAVREL.INI) stay unless --records is given.
set -euo pipefail

avec_records=false
if [ "${1:-}" = "--records" ]; then
    avec_records=true
    shift
fi

ici="$(cd "$(dirname "$0")" && pwd)"
if [ $# -gt 0 ]; then
    prefix="$(realpath -m "$1")"
elif [ -f "$ici/install_manifest.txt" ]; then
    prefix="$(realpath -m "$ici/../..")" # run from <prefix>/share/tavrel
else
    prefix="$HOME/.local"
fi

liste="$prefix/share/tavrel/install_manifest.txt"
if [ ! -f "$liste" ]; then
    # An install made before the list was kept in the prefix: the build folder's manifest.
    root="$(cd "$ici/.." && pwd)"
    liste="${TAVREL_BUILD_DIR:-$root/build}/install_manifest.txt"
fi
if [ ! -f "$liste" ]; then
    echo "No Tavrel install in $prefix (no $prefix/share/tavrel/install_manifest.txt)." >&2
    exit 1
fi

# Read the whole list first: it is one of the files it names.
mapfile -t fichiers <"$liste"
executable=""
dossiers=()
for f in "${fichiers[@]}"; do
    [ -n "$f" ] || continue
    case "$(basename "$f")" in
        TAVREL.INI) continue ;;
        tavrel) executable="$f" ;;
    esac
    rm -f -- "$f"
    dossiers+=("$(dirname "$f")")
done
# The folders of the game's own (lib/tavrel, share/tavrel) go once empty; shared ones stay.
while IFS= read -r d; do
    if [ "$(basename "$d")" = tavrel ]; then rmdir --ignore-fail-on-non-empty -- "$d"; fi
done < <(printf '%s\n' "${dossiers[@]}" | sort -ru)
echo "Removed Tavrel from $prefix."

# The records: beside the executable when its folder could be written, else in the data folder.
records=()
[ -n "$executable" ] && records+=("$(dirname "$executable")/TAVREL.INI")
records+=("${XDG_DATA_HOME:-$HOME/.local/share}/tavrel/TAVREL.INI")
for r in "${records[@]}"; do
    [ -f "$r" ] || continue
    if $avec_records; then
        rm -f -- "$r" "$r.lock"
        if [ "$(basename "$(dirname "$r")")" = tavrel ]; then
            rmdir --ignore-fail-on-non-empty -- "$(dirname "$r")"
        fi
        echo "Removed the records $r."
    else
        echo "The records stay in $r: remove them with rm '$r' (or uninstall with --records)."
    fi
done
