#!/usr/bin/env bash
# Installs what is missing, then runs every test: built as usual with all warnings as errors;
# each fuzz target for a short while (PLIMZY_FUZZ_SECONDS, 30 by default); and the whole suite
# again built by clang with AddressSanitizer and UndefinedBehaviorSanitizer, leaks checked;
# and the Windows sources compiled with mingw-w64. The X11 tests start their own Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --tests

jobs=$(nproc)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Paths below the checkout count as relative, so a fresh clone elsewhere reuses the cache.
export CCACHE_BASEDIR="$PWD"

echo "== Build and test, warnings as errors (build/)"
cmake --preset ci "${launcher[@]}" >/dev/null
cmake --build build -j"$jobs"
ctest --preset ci -j"$jobs"

echo "== Fuzz targets, ${PLIMZY_FUZZ_SECONDS:-30} s each (build-fuzz/)"
fuzz/run.sh "${PLIMZY_FUZZ_SECONDS:-30}"

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)"
cmake --preset asan-ubsan "${launcher[@]}" >/dev/null
cmake --build build-asan -j"$jobs"
ctest --preset asan-ubsan -j"$jobs"

echo "== Windows sources compiled with mingw-w64 against Qt's headers (build-windows/)"
scripts/compile-windows.sh build-windows
