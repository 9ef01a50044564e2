#!/usr/bin/env bash
# Takes the pictures of the help pages (help/images/) from the built program
# on a virtual display: bash scripts/help-screenshots.sh [BUILD] [OUT].
# Needs xvfb, openbox, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-help/images}
mkdir -p "$out"
tmp=$(mktemp -d)
display=:$((90 + RANDOM % 100))
export XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data
Xvfb "$display" -screen 0 1280x860x24 >/dev/null 2>&1 &
xvfb=$!
kinvex= openbox=
trap 'kill $kinvex 2>/dev/null; sleep 1; kill $openbox $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
openbox=$!
sleep 1
cp examples/sample.ged "$tmp/"
printf '[USERSETTINGS]\r\nShowSplash=0\r\nWindowState=0\r\nTop=0\r\nLeft=0\r\nWidth=1180\r\nHeight=780\r\nInitSort=1\r\n' >"$tmp/Kinvex.ini"
"$build/app/kinvex" --settings="$tmp/Kinvex.ini" --instance=shots "$tmp/sample.ged" &
kinvex=$!
main=$(xdotool search --sync --name '^Kinvex - ' | head -1)
sleep 2

shot() { # window-name-pattern file
  local id
  id=$(xdotool search --sync --onlyvisible --name "$1" | tail -1)
  sleep 1
  import -frame -window "$id" "$out/$2"
  echo "$out/$2"
}
shot '^Kinvex - /' main-window.png
xdotool windowactivate --sync "$main" key F7
shot 'Relationship Finder' relationship-finder.png
xdotool key Escape
xdotool windowactivate --sync "$main" key ctrl+f
shot '^Find\.\.\.$' find-people.png
xdotool key Escape
xdotool windowactivate --sync "$main" key alt+v a
shot '^Kinvex$' statistics.png
xdotool key Escape
xdotool windowactivate --sync "$main" key F9
shot 'Note Viewer' text-viewer.png
