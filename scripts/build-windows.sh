#!/usr/bin/env bash
# Builds the Windows toy with mingw-w64 against the Qt that scripts/build-qt-windows.sh made,
# and lays out the folder a parent gets: plimzy.exe with its sounds, licence, Qt's DLLs and
# plugins and the compiler's runtime, ready to copy anywhere and run. It installs what it needs
# first (scripts/setup.sh --windows).
#   scripts/build-windows.sh               the folder build-win/Plimzy/
#   scripts/build-windows.sh --installer   that, and the NSIS installer and a zip in build-win/
# MAKER_HOST in the environment sets the maker's host as for the Linux build.
set -euo pipefail
cd "$(dirname "$0")/.."

installer=false
case "${1:-}" in
  --installer) installer=true ;;
  "") ;;
  *) echo "usage: $0 [--installer]" >&2; exit 2 ;;
esac

scripts/setup.sh --windows
qt=$(scripts/build-qt-windows.sh --prefix)
if [ ! -e "$qt/.complete" ]; then
  echo "No Qt for Windows yet: build it once with scripts/build-qt-windows.sh (about 40 minutes)" >&2
  exit 1
fi

build=build-win
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR="$PWD"
mkdir -p "$build"
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_PREFIX_PATH="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="-Wall -Wextra" \
  -DMAKER_HOST="${MAKER_HOST:-plimzy.example}" \
  "${launcher[@]}" >"$build/configure.log" || { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" --parallel 2
rm -rf "$build/Plimzy"
cmake --install "$build" --prefix "$build/Plimzy" --strip >/dev/null
echo "The Windows toy: $build/Plimzy/ ($(du -sh "$build/Plimzy" | cut -f1))"
if $installer; then
  (cd "$build" && cpack -G "NSIS;ZIP" >/dev/null)
  ls "$build"/plimzy-*-windows-x64.*
fi
