#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the project needs and the machine lacks.
set -euo pipefail

PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-multimedia-dev libgl-dev
    libsimpleini-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation2 xvfb xauth xdotool x11-utils imagemagick
    pulseaudio pulseaudio-utils espeak-ng sox libpulse-dev
    appstream desktop-file-utils clang libclang-rt-14-dev valgrind libfontconfig-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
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
