#!/usr/bin/env bash
# Installs what is missing, then runs every test: built as usual with all warnings as errors;
# each fuzz target for a short while (PLIMZY_FUZZ_SECONDS, 30 by default); and the whole suite
# again built by clang with AddressSanitizer and UndefinedBehaviorSanitizer, leaks checked;
# and the Windows toy built with mingw-w64 and run under Wine (or, without the Qt for Windows
# that scripts/build-qt-windows.sh makes once, its sources only compiled). The X11 tests start
# their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests

jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Paths below the checkout count as relative, so a fresh clone elsewhere reuses the cache.
export CCACHE_BASEDIR="$PWD"

# The Windows toy is built and run under Wine when the Qt for Windows is in the cache: it takes
# some 40 minutes to build once, more than a run on a new machine has beside the rest.
windows_dir=""
qt_windows=$(scripts/build-qt-windows.sh --prefix)
if [ -e "$qt_windows/.complete" ]; then
  echo "== The Windows toy, built with mingw-w64 (build-win/Plimzy/), tested under Wine in the suite"
  scripts/build-windows.sh --installer
  windows_dir="$PWD/build-win/Plimzy"
fi

echo "== Build and test, warnings as errors (build/)"
cmake --preset ci "${launcher[@]}" -DPLIMZY_WINDOWS_DIR="$windows_dir" >/dev/null
cmake --build build -j"$jobs"
ctest --preset ci -j"$jobs"

echo "== Fuzz targets, ${PLIMZY_FUZZ_SECONDS:-30} s each (build-fuzz/)"
fuzz/run.sh "${PLIMZY_FUZZ_SECONDS:-30}"

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)"
cmake --preset asan-ubsan "${launcher[@]}" >/dev/null
cmake --build build-asan -j"$jobs"
ctest --preset asan-ubsan -j"$jobs"

if [ -z "$windows_dir" ]; then
  echo "== Windows toy under Wine skipped: no finished Qt for Windows in $qt_windows (scripts/build-qt-windows.sh builds it and marks it .complete); its sources compiled only (build-windows/)"
  scripts/compile-windows.sh build-windows
fi
