#!/usr/bin/env bash
# Installs, from Debian's packages, what the machine lacks for the groups asked for:
#   install-deps.sh play    what building and playing the game needs (scripts/run.sh, install.sh)
#   install-deps.sh         every group: play, then what the tests and tools need
#   install-deps.sh play package   any list of the groups below
#   install-deps.sh --list play     prints the packages of the groups, installs nothing
# A package for a new need goes into the group that needs it; a new group is one more array
# and one more line in `groupe`.
set -euo pipefail

# Build and play. Never a sound server: the desktop's own (PipeWire on Debian 12) serves the
# game, and installing the PulseAudio server package could displace it. Qt's own texts
# (standard menus and buttons) in French come from qt6-translations-l10n.
PLAY=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-private-dev libgl-dev libsimpleini-dev libpulse-dev libfontconfig-dev
    fonts-liberation2 qt6-translations-l10n
)
# The unit tests and benchmarks (the start-up benchmark watches the X screen with xcb-damage).
TEST=(
    libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev
)
# The end-to-end tests: a private X server, pointer events, screenshots, a private sound
# server on a null sink, the accessibility bus, the screen reader and its speech server, the
# artwork and cue scripts, strace to kill the game at each step of a save, and two window
# managers to check the title bar, the fixed size and where the dialogs open (openbox also for a
# click as a desktop delivers it), faketime to play the game of the day on other dates, and xclip
# to read what the game puts on the clipboard.
E2E=(
    xvfb xauth xdotool x11-utils imagemagick
    pulseaudio pulseaudio-utils espeak-ng sox
    at-spi2-core python3-pyatspi dbus-x11 orca speech-dispatcher
    strace
    openbox xfwm4
    faketime xclip
)
# Hardening and tools: sanitizers and the fuzzer, valgrind, the benchmark report.
TOOLS=(
    clang libclang-rt-14-dev valgrind jq
)
# The desktop files, the install and the Debian package.
PACKAGE=(
    appstream desktop-file-utils dpkg-dev fakeroot lintian file
)

# Only for scripts/bench.sh: the two Debian games of the kind timed beside ours, and a session
# bus for the programs it starts, as a desktop has. Not part of "every group".
BENCH=(
    sgt-puzzles colorcode dbus-daemon
)

groupe() {
    case "$1" in
        play) echo "${PLAY[@]}" ;;
        test) echo "${TEST[@]}" ;;
        e2e) echo "${E2E[@]}" ;;
        tools) echo "${TOOLS[@]}" ;;
        package) echo "${PACKAGE[@]}" ;;
        bench) echo "${BENCH[@]}" ;;
        *) echo "install-deps.sh: unknown group '$1' (play, test, e2e, tools, package, bench)" >&2
           return 1 ;;
    esac
}

lister=false
if [ "${1:-}" = "--list" ]; then
    lister=true
    shift
fi
groupes=("$@")
[ ${#groupes[@]} -gt 0 ] || groupes=(play test e2e tools package)

wanted=()
for g in "${groupes[@]}"; do
    noms="$(groupe "$g")"
    read -r -a liste <<<"$noms"
    wanted+=("${liste[@]}")
done

if $lister; then
    printf '%s\n' "${wanted[@]}"
    exit 0
fi

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
