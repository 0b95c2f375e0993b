#!/usr/bin/env bash
# Installs what the toy needs to build and run (none of the test tools), builds an optimised
# toy in build-release/ and starts it on the current desktop. A second run with nothing
# changed only checks and starts.
set -euo pipefail
cd "$(dirname "$0")"

# Without a desktop there is nothing to play on: say so before installing and building.
# (Arguments go to the toy, which may be given -platform; it decides then.)
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  exit 1
fi

scripts/setup.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
[ -f build-release/CMakeCache.txt ] || cmake --preset release "${launcher[@]}" >/dev/null
cmake --build build-release -j"$(nproc)" >/dev/null
exec build-release/bin/plimzy "$@"
