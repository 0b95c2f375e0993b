#!/usr/bin/env bash
# Builds the Qt the Windows toy links against: Debian's own source of the Qt this machine has
# (qt6-base, so the host's moc, rcc and uic match it exactly), cross-compiled with mingw-w64,
# only the parts the toy uses (Core, Gui, Widgets, the Windows platform plugin, the Windows
# style, the GIF reader for the stamp). It goes to a cache folder outside the repository and is
# built again only when the Qt version, the flags or the compiler change; the build takes
# about 40 minutes of two cores, so ./test.sh never starts it by itself.
#   scripts/build-qt-windows.sh           installs what it needs (scripts/setup.sh --windows),
#                                         builds it when missing, then prints its folder
#   scripts/build-qt-windows.sh --prefix  prints the folder it builds to, and builds nothing
# The sources come from Debian's archive through apt-get, checked as apt checks every package.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

case "${1:-}" in
  --prefix) command -v x86_64-w64-mingw32-g++-posix >/dev/null ||
    { echo "no mingw-w64 yet: scripts/setup.sh --windows installs it" >&2; exit 1; } ;;
  "") scripts/setup.sh --windows ;;
  *) echo "usage: $0 [--prefix]" >&2; exit 2 ;;
esac

toolchain=$repo/cmake/mingw-w64.cmake

full_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)  # e.g. 6.4.2+dfsg-10
upstream=${full_version%%+*}
upstream=${upstream%%-*}

# Everything a change of which must give a new build. The Qt features left out are modules
# and plugins the toy never loads; vulkan and tabletevent are off because Debian's source
# lacks their Windows headers (wintab.h) and the search for Vulkan finds the host's.
qt_flags=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
  -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_icu=OFF -DFEATURE_direct2d=OFF -DFEATURE_jpeg=OFF
)
# Our fixes to Debian's source, applied after Debian's own patches.
patches=("$repo"/scripts/qt-windows/*.patch)
compiler_version=$(x86_64-w64-mingw32-g++-posix --version | head -1)
hash=$( { echo "$full_version"; printf '%s\n' "${qt_flags[@]}"; echo "$compiler_version";
          cat "$toolchain" "${patches[@]}"; } | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/plimzy
prefix=$cache/qt-windows-$upstream-$hash

if [ "${1:-}" = --prefix ]; then
  echo "$prefix"
  exit 0
fi

if [ -e "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# Debian's source packages, fetched by apt-get itself from the archives this machine's apt
# already uses (its Debian 12 entries, as source entries), so the signatures and checksums are
# checked the way apt checks every package. It keeps its indexes in a folder of its own and
# leaves the machine's apt state alone.
apt_source() {  # package=version, into the current folder
  local apt=$cache/apt
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
  grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
    awk '$0 ~ /[ \t]bookworm[-a-z]*[ \t]/ { sub(/^deb /, "deb-src "); print }' >"$apt/sources.list"
  cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk 'BEGIN { RS = ""; FS = "\n"; ORS = "\n\n" }
      /(^|\n)Suites:[^\n]*[ \t]bookworm/ && !/(^|\n)Enabled:[ \t]*no/ {
        sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
    >"$apt/sources.list.d/debian.sources"
  [ -s "$apt/sources.list" ] || [ -s "$apt/sources.list.d/debian.sources" ] || {
    echo "no Debian 12 archive in this machine's apt sources" >&2; return 1; }
  local options=(-o Dir::Etc::SourceList="$apt/sources.list"
    -o Dir::Etc::SourceParts="$apt/sources.list.d" -o Dir::State::Lists="$apt/lists"
    -o Dir::Cache="$apt/cache" -o Debug::NoLocking=1 -o APT::Get::Only-Source=1
    -o APT::Sandbox::User="$(id -un)")
  apt-get "${options[@]}" -qq update >&2 &&
    apt-get "${options[@]}" -qq source --download-only "$1" >&2
}

sources=$cache/sources
work=$cache/qt-windows-build-$hash
mkdir -p "$sources"
rm -rf "$prefix"

# A build that was stopped goes on where it stopped: ninja knows what is done.
if [ -e "$work/build/build.ninja" ]; then
  echo "Going on with the stopped build in $work" >&2
else
  rm -rf "$work"
  mkdir -p "$work"
  echo "Fetching Debian's source of Qt $full_version" >&2
  (cd "$sources" && apt_source "qt6-base=$full_version") || {
    echo "qt6-base $full_version could not be fetched from Debian's archive; if the archive" \
      "has moved on, upgrade qt6-base-dev to its version" >&2
    exit 1
  }
  # apt-get checked the files against the signed index; dpkg-source checks them against the
  # .dsc again while it unpacks and applies Debian's patches.
  (cd "$work" && dpkg-source -x "$sources/qt6-base_${full_version#*:}.dsc" src >/dev/null 2>"$work/unpack.log")
  for p in "${patches[@]}"; do
    patch -d "$work/src" -p1 --quiet <"$p"
  done

  echo "Configuring Qt for Windows in $work" >&2
  launcher=()
  command -v ccache >/dev/null && launcher=(-DQT_USE_CCACHE=ON)
  cmake -S "$work/src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${launcher[@]}" "${qt_flags[@]}" >"$work/configure.log"
fi

echo "Building Qt for Windows (about 40 minutes; log: $work/build.log)" >&2
cmake --build "$work/build" --parallel 2 >>"$work/build.log"
cmake --install "$work/build" >"$work/install.log"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
