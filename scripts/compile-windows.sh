#!/usr/bin/env bash
# Compiles the Windows sources (*_win.cpp) with mingw-w64 against Qt's own headers and the
# mingw-w64 Windows headers, so a change that breaks the Windows build shows here too. Nothing
# is linked: Debian has no Qt built for Windows. The Qt headers are this machine's, whose
# feature settings (qconfig.h) are the Linux build's; the Windows sources use none of those
# features, only Qt's types and the Win32 calls, which is what this checks.
#   scripts/compile-windows.sh [object folder]   (default: build-windows/)
set -euo pipefail
cd "$(dirname "$0")/.."

out="${1:-build-windows}"
mkdir -p "$out"
compiler=x86_64-w64-mingw32-g++-posix
qt="$(qtpaths6 --query QT_INSTALL_HEADERS)"

# The units a Windows source may include from, lowest first, as in CMakeLists.txt.
units=(platform widgets sound speech keyguard versioninfo check)
includes=()
for unit in "${units[@]}"; do includes+=(-I"$unit"); done
for module in QtCore QtGui QtWidgets; do includes+=(-I"$qt/$module"); done

status=0
while IFS= read -r source; do
  object="$out/$(basename "${source%.cpp}").obj"
  echo "-- $source"
  "$compiler" -std=c++20 -Wall -Wextra -Wpedantic -Werror -DUNICODE -D_UNICODE \
    -I"$qt" "${includes[@]}" -c "$source" -o "$object" || status=1
done < <(git ls-files '*_win.cpp')
exit "$status"
