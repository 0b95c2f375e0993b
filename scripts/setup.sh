#!/usr/bin/env bash
# Installs what Plimzy needs to build, run and test on Debian 12, and nothing when it is all there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6 libgl-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libxcb1-dev libcurl4-openssl-dev ca-certificates openssl
  fonts-dejavu-core
  xvfb xauth openbox xdotool x11-utils xterm imagemagick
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
