#!/usr/bin/env bash
# Installs what is missing, builds, and starts the toy on the current display.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
exec build/bin/plimzy
