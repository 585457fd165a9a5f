#!/usr/bin/env bash
# Checks the Debian package packaging/build-deb.sh made: its name, its file list, its
# dependencies, lintian, and the game it holds, started from the unpacked package by a player
# who cannot write /usr/games: the records go to that player's data folder, the sound module is
# found in /usr/lib/tavrel.
# Usage: debian_package.sh <package .deb> <source dir>
set -euo pipefail
deb="$1"
source="$2"
fail() { echo "FAIL: $*"; exit 1; }

version="$(sed -n 's/^project(Tavrel VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")"
[ "$(basename "$deb")" = "tavrel_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "package named $(basename "$deb"), expected tavrel_${version}_$(dpkg --print-architecture).deb"

# The files, in their standard places, and nothing else: no records, no per-user uninstall list.
liste="$(dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | sed 's|^\./|/|' | sort)"
attendus=(
    /usr/games/tavrel
    /usr/share/applications/tavrel.desktop
    /usr/share/metainfo/io.github.tavrel.Tavrel.metainfo.xml
    /usr/share/man/man6/tavrel.6.gz
    /usr/share/doc/tavrel/copyright
    /usr/share/doc/tavrel/changelog.gz
    /usr/share/lintian/overrides/tavrel
)
for size in 16 32 48 64 128 256; do
    attendus+=("/usr/share/icons/hicolor/${size}x${size}/apps/tavrel.png")
done
for f in "${attendus[@]}"; do
    grep -qxF "$f" <<<"$liste" || fail "$f not in the package"
done
# The sound module, whatever its name, where the game looks for it: ../lib/tavrel from /usr/games.
modules="$(grep -c '^/usr/lib/tavrel/[^/]*\.so$' <<<"$liste" || true)"
[ "$modules" -ge 1 ] || fail "no sound module in /usr/lib/tavrel"
autres="$(grep -vxF -f <(printf '%s\n' "${attendus[@]}") <<<"$liste" |
    grep -v '^/usr/lib/tavrel/[^/]*\.so$' || true)"
[ -z "$autres" ] || fail "unexpected files in the package:
$autres"
echo "file list: ${#attendus[@]} files and $modules sound module(s) in place, nothing else"

# Dependencies from the libraries the executable and the module link, the fonts and Qt's French
# catalogue.
depends="$(dpkg-deb -f "$deb" Depends)"
for paquet in libc6 libqt6widgets6 libpulse0 fonts-liberation2 qt6-translations-l10n; do
    grep -qE "(^|, )$paquet( |,|$)" <<<"$depends" || fail "Depends lacks $paquet: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
echo "depends: $depends"

# No maintainer script: the package only lays files out (its module is no system library, so
# no ldconfig either).
scripts="$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' |
    grep -E '^(preinst|postinst|prerm|postrm|triggers)$' || true)"
[ -z "$scripts" ] || fail "maintainer scripts in the package: $scripts"

# Lintian: no error and no warning; any override is in the package with its reason.
if command -v lintian >/dev/null; then
    # Its tags on stdout; stderr holds its own notes (as root: "running with root privileges").
    rapport="$(lintian --fail-on error,warning --display-level '>=warning' "$deb" 2>/dev/null)" ||
        fail "lintian reports errors or warnings:
$rapport"
    [ -z "$rapport" ] || fail "lintian says:
$rapport"
    echo "lintian: no error, no warning"
else
    fail "lintian missing (scripts/install-deps.sh package installs it)"
fi

# The game of the package, unpacked, run by a player who cannot write its folder.
for outil in Xvfb xdotool import; do
    command -v "$outil" >/dev/null || { echo "SKIP: $outil missing"; exit 77; }
done
# shellcheck source=../../tools/jeu_xvfb.sh
. "$source/tools/jeu_xvfb.sh"
dossier_de_travail
chmod 755 "$work"
dpkg-deb -x "$deb" "$work/racine"
entree="$work/racine/usr/share/applications/tavrel.desktop"
desktop-file-validate "$entree"
grep -qx 'Exec=/usr/games/tavrel' "$entree" || fail "menu entry has $(grep '^Exec=' "$entree")"
maison="$work/maison"
mkdir -p "$maison"
if [ "$(id -u)" -eq 0 ]; then
    # Root writes everywhere: the player is "nobody", with a home of its own.
    chown nobody:nogroup "$maison"
    joueur=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
else
    chmod 555 "$work/racine/usr/games"
    joueur=()
fi
cat >"$work/joueur.sh" <<EOF
#!/bin/sh
exec ${joueur[*]} env -u XDG_DATA_HOME HOME="$maison" XDG_RUNTIME_DIR="$maison" \
    "$work/racine/usr/games/tavrel"
EOF
chmod 755 "$work/joueur.sh"
session_bus_start
demarre_xvfb "$work"
lance_jeu "$work/joueur.sh"

# The sound thread loads the module from ../lib/tavrel after the first frame.
module=""
for _ in $(seq 100); do
    module="$(grep -o "$work/racine/usr/games/../lib/tavrel/[^ ]*\.so\|$work/racine/usr/lib/tavrel/[^ ]*\.so" \
        "/proc/$jeu_pid/maps" 2>/dev/null | head -1 || true)"
    [ -n "$module" ] && break
    sleep 0.1
done
[ -n "$module" ] || fail "the game did not load its sound module from /usr/lib/tavrel"
echo "sound module loaded: ${module#"$work/racine"}"

xdotool mousemove $((X0 + 488 + 60)) $((Y0 + 424 + 12)) click 1 # Quitter
for _ in $(seq 100); do
    kill -0 "$jeu_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$jeu_pid" 2>/dev/null && fail "the game did not end after Quitter"
wait "$jeu_pid" || fail "the game ended with an error: $(cat "$work/jeu.log")"
jeu_pid=""
records="$maison/.local/share/tavrel/TAVREL.INI"
[ -f "$records" ] || fail "no records in the player's data folder: $(cat "$work/jeu.log")"
{ grep -q '^\[FACILE\]' "$records" && grep -q '^\[HARD\]' "$records"; } ||
    fail "the records file lacks its sections: $(cat "$records")"
[ -z "$(find "$work/racine" -name 'TAVREL.INI*')" ] || fail "records written beside the game"
echo "Quitter wrote the records in ~/.local/share/tavrel/TAVREL.INI of a player who cannot" \
    "write /usr/games"
