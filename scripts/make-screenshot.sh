#!/usr/bin/env bash
# Takes the screenshot the AppStream data points at (packaging/screenshot.png): the toy as
# built, on a private X server, with a few letters and the star on the screen. Upload it to
# the maker's web server as images/plimzy-screenshot.png after a change that shows.
#
#     scripts/make-screenshot.sh [build folder]      # needs xvfb, xdotool, imagemagick
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=packaging/screenshot.png
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
display=""
for _ in $(seq 100); do
  display=$(head -n1 "$work/displayfd" 2>/dev/null || true)
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "make-screenshot: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"

# Its own settings, and no update check reaching anything.
XDG_CONFIG_HOME="$work/config" http_proxy=http://127.0.0.1:9 https_proxy=http://127.0.0.1:9 \
  LC_ALL=C.UTF-8 "$build/bin/plimzy" &
pids+=($!)
xdotool search --sync --onlyvisible --name '^BRISKEL - Plimzy$' > /dev/null
sleep 0.5
xdotool mousemove 930 330 click 1
# The letters last a second: type them quickly, then take the picture.
xdotool type --delay 60 'Plimzy'
sleep 0.3
import -window root "$out"
echo "$out"
