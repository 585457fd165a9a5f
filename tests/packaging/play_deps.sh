#!/usr/bin/env bash
# The commands to play and to install ask only for what building and playing need: never a test
# tool, never a sound server (the PulseAudio server package can displace the desktop's own,
# PipeWire on Debian 12), not even through the packages apt would bring along with them.
# Usage: play_deps.sh <source dir>
set -euo pipefail
source="$1"
fail() { echo "FAIL: $*"; exit 1; }
# shellcheck source=../../scripts/lib/cleanup.sh
. "$(dirname "$0")/../../scripts/lib/cleanup.sh"
work="$(mktemp -d)"
on_exit "rm -rf '$work'"

# run.sh and install.sh in a copy of the scripts folder whose install-deps.sh notes the groups
# asked for, whose build makes a stand-in game, and with a cmake that installs nothing.
mkdir -p "$work/src/scripts" "$work/bin"
cp "$source/scripts/run.sh" "$source/scripts/install.sh" "$work/src/scripts/"
cp "$source/scripts/install-deps.sh" "$work/src/scripts/install-deps.real.sh"
cat >"$work/src/scripts/install-deps.sh" <<EOF
#!/usr/bin/env bash
echo "\$*" >>"$work/groupes"
exec "$work/src/scripts/install-deps.real.sh" --list "\$@" >/dev/null
EOF
cat >"$work/src/scripts/build.sh" <<EOF
#!/usr/bin/env bash
jeu="\${TAVREL_BUILD_DIR:-$work/src/build}/bin/tavrel"
case "\$jeu" in "$work"/*) ;; *) exit 1 ;; esac
mkdir -p "\$(dirname "\$jeu")"
printf '#!/bin/sh\\nexit 0\\n' >"\$jeu"
chmod +x "\$jeu"
EOF
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
chmod +x "$work/src/scripts/"*.sh "$work/bin/cmake"
PATH="$work/bin:$PATH" HOME="$work/maison" "$work/src/scripts/run.sh" >/dev/null
PATH="$work/bin:$PATH" HOME="$work/maison" "$work/src/scripts/install.sh" >/dev/null
[ "$(cat "$work/groupes")" = "play
play" ] || fail "run.sh and install.sh asked for the groups: $(tr '\n' '|' <"$work/groupes")"
echo "run.sh and install.sh install the group play only"

jouer="$("$source/scripts/install-deps.sh" --list play)"
tout="$("$source/scripts/install-deps.sh" --list)"
for paquet in pulseaudio xvfb valgrind clang imagemagick espeak-ng lintian; do
    grep -qx "$paquet" <<<"$tout" || fail "$paquet is in no group"
    ! grep -qx "$paquet" <<<"$jouer" || fail "$paquet is installed to play"
done
# What apt would bring along (dependencies and recommendations, every alternative).
if command -v apt-cache >/dev/null; then
    # shellcheck disable=SC2086
    entraines="$(apt-cache depends --recurse --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances $jouer 2>/dev/null | grep -v '^ ' | sort -u)"
    [ "$(wc -l <<<"$entraines")" -gt 50 ] || fail "apt-cache knows too little: $entraines"
    serveurs="$(grep -xE 'pulseaudio|pipewire-pulse|wireplumber|pulseaudio-module-.*' \
        <<<"$entraines" || true)"
    [ -z "$serveurs" ] || fail "playing would install a sound server: $serveurs"
    echo "play group: $(wc -l <<<"$jouer") packages, $(wc -l <<<"$entraines") with what apt" \
        "brings along, no sound server"
fi
