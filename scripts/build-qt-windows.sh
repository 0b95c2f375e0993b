#!/usr/bin/env bash
# Builds the Qt the Windows toy links against: Debian's own source of the Qt this machine has
# (qt6-base, so the host's moc, rcc and uic match it exactly), cross-compiled with mingw-w64,
# only the parts the toy uses (Core, Gui, Widgets, the Windows platform plugin, the Windows
# style, the GIF reader for the stamp). It goes to a cache folder outside the repository and is
# built again only when the Qt version, the flags or the compiler change; the build takes
# about 40 minutes of two cores, so ./test.sh never starts it by itself.
#   scripts/build-qt-windows.sh           builds it when missing, then prints its folder
#   scripts/build-qt-windows.sh --prefix  prints the folder it builds to, and builds nothing
# The sources come from Debian's archive over the same trust chain apt uses: the release file
# signed with the archive keys this machine has, the source index checked against it, the
# package's files checked against the index.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

suites=(bookworm-updates bookworm)
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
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
[ $# -eq 0 ] || { echo "usage: $0 [--prefix]" >&2; exit 2; }

if [ -e "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# The archive this machine's apt already uses: the first one serving Debian 12's main suite, from
# the one-line or the deb822 sources (PLIMZY_DEBIAN_MIRROR chooses another).
apt_mirror() {
  {
    grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
      awk '$3 == "bookworm" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }'
    cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
      awk 'BEGIN { RS = ""; FS = "\n" }
        /(^|\n)Suites:[^\n]*[ \t]bookworm([ \t]|$)/ && /(^|\n)Types:[^\n]*deb/ {
          for (i = 1; i <= NF; i++) if ($i ~ /^URIs:/) { split($i, u, /[ \t]+/); print u[2]; exit } }'
  } | head -1
}
mirror=${PLIMZY_DEBIAN_MIRROR:-$(apt_mirror)}
mirror=${mirror%/}
[ -n "$mirror" ] || { echo "no Debian 12 archive in this machine's apt sources; set PLIMZY_DEBIAN_MIRROR" >&2; exit 1; }

sources=$cache/sources
work=$cache/qt-windows-build-$hash
mkdir -p "$sources"
rm -rf "$prefix"

fetch() {  # url file
  curl -fsSL --retry 3 -o "$2.part" "$1" && mv "$2.part" "$2"
}

# Finds qt6-base at the installed version in the suites' signed source indexes, and prints
# its folder in the pool and its files with their SHA-256.
find_source() {
  local suite index
  for suite in "${suites[@]}"; do
    index=$work/$suite
    mkdir -p "$index"
    fetch "$mirror/dists/$suite/InRelease" "$index/InRelease" || continue
    gpgv --quiet --keyring "$keyring" --output "$index/Release" "$index/InRelease" 2>/dev/null || {
      echo "The release file of $suite has no valid signature" >&2; exit 1; }
    local sum
    sum=$(awk '/^SHA256:/ { on = 1; next } /^[^ ]/ { on = 0 }
               on && $3 == "main/source/Sources.xz" { print $1 }' "$index/Release")
    [ -n "$sum" ] || continue
    fetch "$mirror/dists/$suite/main/source/Sources.xz" "$index/Sources.xz"
    echo "$sum  $index/Sources.xz" | sha256sum --check --quiet
    xz -d "$index/Sources.xz"
    awk -v version="$full_version" '
      BEGIN { RS = ""; FS = "\n" }
      index("\n" $0 "\n", "\nPackage: qt6-base\n") && index($0 "\n", "\nVersion: " version "\n") {
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^Directory: /) { sub(/^Directory: /, "", $i); print "dir " $i }
          if ($i ~ /^Checksums-Sha256:/) { on = 1; continue }
          if ($i !~ /^ /) on = 0
          if (on) { split($i, f, " "); print "file " f[1] " " f[3] }
        }
        found = 1; exit
      }
      END { exit !found }' "$index/Sources" && return 0
  done
  return 1
}

# A build that was stopped goes on where it stopped: ninja knows what is done.
if [ -e "$work/build/build.ninja" ]; then
  echo "Going on with the stopped build in $work" >&2
else
  rm -rf "$work"
  mkdir -p "$work"
  echo "Fetching Debian's source of Qt $full_version" >&2
  listing=$(find_source) || {
    echo "qt6-base $full_version is not in Debian's source indexes (${suites[*]});" \
      "upgrade qt6-base-dev to the archive's version" >&2
    exit 1
  }
  dir=$(awk '$1 == "dir" { print $2 }' <<<"$listing")
  dsc=
  while read -r kind sum name; do
    [ "$kind" = file ] || continue
    [ -e "$sources/$name" ] && echo "$sum  $sources/$name" | sha256sum --check --quiet 2>/dev/null ||
      fetch "$mirror/$dir/$name" "$sources/$name"
    echo "$sum  $sources/$name" | sha256sum --check --quiet
    case $name in *.dsc) dsc=$name ;; esac
  done <<<"$listing"

  # The files were checked above against the signed index, and dpkg-source checks them against
  # the .dsc again while it unpacks and applies Debian's patches (it cannot check the uploader's
  # signature without debian-keyring, which the archive's signature makes unneeded).
  (cd "$work" && dpkg-source -x "$sources/$dsc" src >/dev/null 2>"$work/unpack.log")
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
