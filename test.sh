#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (the X11 ones start their own Xvfb).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"
