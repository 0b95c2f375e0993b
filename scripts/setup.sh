#!/usr/bin/env bash
# Installs what Plimzy needs to build, run and test on Debian 12, and nothing when it is all there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6 libgl-dev
  libxcb1-dev libcurl4-openssl-dev ca-certificates openssl
  libsndfile1-dev  # sounds decoded once into memory (MP3, WAV)
  pulseaudio pulseaudio-utils  # a real sound server with a null sink for the sound tests
  fonts-dejavu-core
  xvfb xauth openbox xdotool x11-utils xterm imagemagick
  # Wayland: Qt's platform plugin, the shortcuts-inhibit protocol (scanner, private Qt headers); sway, wtype, grim for its tests
  qt6-wayland qt6-base-private-dev libwayland-dev libwayland-bin wayland-protocols sway wtype grim passwd
  qt6-tools-dev qt6-l10n-tools dpkg-dev file lintian desktop-file-utils appstream man-db  # translations, install and package checks
  clang libclang-rt-14-dev llvm ccache  # sanitizer and fuzz builds: ASan, UBSan, libFuzzer, llvm-symbolizer
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
