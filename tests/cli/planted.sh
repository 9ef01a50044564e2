#!/usr/bin/env bash
# Files planted beside a GEDCOM file, or given as a tag list, that are no
# files at all: a FIFO (whose open or read would wait for ever) and a link
# to /dev/zero (whose read never ends). Every verb that reads them returns
# at once with a message naming the file; the time-out only stops a hang
# from stopping the run.
#
#   planted.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
DATA="$2/tests/data/markers"
source "$(dirname "$0")/check.bash"

FILE="$WORK/marks.ged"
cp "$DATA/marks.ged" "$FILE"

# refused NAME PLANTED -- ARGS...: ends within the time-out, names PLANTED.
refused() {
  local name=$1 planted=$2
  shift 3
  local start=$SECONDS
  timeout 20 "$CLI" "$@" >"$WORK/out" 2>"$WORK/err" </dev/null
  local rc=$?
  if [[ $rc -eq 124 ]]; then
    echo "FAIL $name: still running after 20 s"
    failures=$((failures + 1))
    return
  fi
  if ! grep -qF "$planted is not a regular file (it is a device, pipe or socket)." "$WORK/err"; then
    echo "FAIL $name: no message naming $planted"; cat "$WORK/err"
    failures=$((failures + 1))
  fi
  echo "$name: $((SECONDS - start)) s, exit status $rc"
}

plant() { # KIND PATH
  rm -f "$2"
  case $1 in
  fifo) mkfifo "$2" ;;
  zero) ln -s /dev/zero "$2" ;;
  esac
}

for kind in fifo zero; do
  for suffix in KX UCL; do
    plant $kind "$FILE.$suffix"
    refused "load, $kind as .$suffix" "$FILE.$suffix" -- load "$FILE"
    refused "report, $kind as .$suffix" "$FILE.$suffix" -- report individual "$FILE" --person I1 \
      --out "$WORK"
    rm -f "$FILE.$suffix"
  done
  plant $kind "$FILE.KX"
  refused "markers, $kind as .KX" "$FILE.KX" -- markers "$FILE"
  rm -f "$FILE.KX"
  plant $kind "$WORK/tags.TGL"
  refused "find, $kind as tag list" "$WORK/tags.TGL" -- find "$FILE" LastName=Smith \
    --tags "$WORK/tags.TGL"
  rm -f "$WORK/tags.TGL"
done

[[ $failures -eq 0 ]] && echo "planted: all checks passed"
[[ $failures -eq 0 ]]
