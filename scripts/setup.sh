#!/usr/bin/env bash
# Installs the Debian 12 packages Plimzy needs, and nothing when they are all there.
#   scripts/setup.sh          what building and running the toy needs (./run.sh)
#   scripts/setup.sh --windows  that, and what building the Windows toy and running it under
#                               Wine needs (scripts/build-qt-windows.sh, scripts/build-windows.sh)
#   scripts/setup.sh --tests  all of them, and what the tests need on top (./test.sh)
#   scripts/setup.sh --list run|windows|tests   prints one set, one package a line, and installs nothing
# The toy plays through whatever sound server the desktop already runs (PulseAudio, or
# PipeWire's PulseAudio service), so the run set installs none; only the tests start one.
set -euo pipefail

run_packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libxcb1-dev libcurl4-openssl-dev ca-certificates
  libsndfile1-dev  # sounds decoded once into memory (MP3, WAV)
  libpulse-dev  # played through the sound server (PulseAudio, or PipeWire through pipewire-pulse)
  libespeak-ng-dev espeak-ng-data  # letters that speak: the offline speech engine and its voices
  fonts-dejavu-core
  # Wayland: Qt's platform plugin and the shortcuts-inhibit protocol (scanner, private Qt headers)
  qt6-wayland qt6-base-private-dev libwayland-dev libwayland-bin wayland-protocols
  qt6-tools-dev qt6-l10n-tools  # translations are built into the toy
  gettext  # msgfmt puts the translations into the menu entry, the AppStream file and the man pages
)

test_packages=(
  openssl  # the test HTTPS server's certificate
  dbus-daemon  # private buses: a stand-in for logind (the power keys), GNOME's session bus
  # the sound tests run on both servers parents have: a private PulseAudio daemon, and PipeWire
  # with its session manager and PulseAudio service (on a private D-Bus session bus); pactl
  # makes their null sinks, parec listens to them
  pulseaudio pulseaudio-utils pipewire pipewire-bin wireplumber pipewire-pulse
  xvfb xauth openbox xdotool x11-utils x11-xserver-utils xterm imagemagick  # X11 end-to-end tests
  sway wtype grim passwd  # Wayland end-to-end tests (passwd: useradd for sway's unprivileged user)
  # the same on GNOME (gnome-shell and bare mutter, keys through mutter's remote-desktop
  # D-Bus interface) and KDE (kwin, keys through its fake-input protocol); gsettings turns
  # the toy's GNOME extension on for the touch tests
  gnome-shell mutter python3-dbus libglib2.0-bin kwin-wayland plasma-wayland-protocols
  dpkg-dev file lintian desktop-file-utils appstream man-db  # install and package checks
  # faces for the letters the DejaVu fonts lack, to see every language's letters drawn: Devanagari
  # (Noto core) and Chinese, Japanese kana and Korean Hangul (Noto CJK); a parent's desktop has its own
  fonts-noto-core fonts-noto-cjk
  clang libclang-rt-14-dev llvm ccache  # sanitizer and fuzz builds: ASan, UBSan, libFuzzer, llvm-symbolizer
)

windows_packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev  # the Windows toy, cross-built
  # Qt for Windows built from Debian's own source (apt-get source needs dpkg-dev to unpack it)
  dpkg-dev xz-utils ninja-build
  nsis  # its installer
  wine wine64  # run under Wine: the tests, and a parent's look before Windows
)

usage() { echo "usage: $0 [--windows | --tests | --list run|windows|tests]" >&2; exit 2; }
packages=("${run_packages[@]}")
case "${1:-}" in
  --windows) packages+=("${windows_packages[@]}") ;;
  # The tests build the Windows toy's sources and run it under Wine.
  --tests) packages+=("${windows_packages[@]}" "${test_packages[@]}") ;;
  --list)
    case "${2:-}" in
      run) printf '%s\n' "${run_packages[@]}" ;;
      windows) printf '%s\n' "${windows_packages[@]}" ;;
      tests) printf '%s\n' "${test_packages[@]}" ;;
      *) usage ;;
    esac
    exit 0 ;;
  "") ;;
  *) usage ;;
esac

# One question to dpkg for all of them, so a second ./run.sh starts the toy at once.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
  awk '$NF == "installed" && $(NF-1) == "ok" { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
