#!/usr/bin/env bash
# "kinvex-cli" over GEDZIP archives: family.gdz holds the GEDCOM 7 fixture
# today7.ged as gedcom.ged and a picture; climb.gdz names a member "../x".
# Nothing is left in the temporary folder, nothing written beside the
# archive.
#
#   gdz.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
DATA="$2/tests/data/gedcom7"
source "$(dirname "$0")/check.bash"

export TMPDIR="$WORK/tmp"
mkdir -p "$TMPDIR"
cp "$DATA/family.gdz" "$DATA/climb.gdz" "$WORK/"

check "load" 0 "individuals: 2
families: 1
notes: 2
sources: 0
citations: 0" "" -- load "$WORK/family.gdz"
check "dump as the GEDCOM file's" 0 "$(cat "$DATA/today7.dump")" "" -- dump "$WORK/family.gdz"
check "member outside its folder" 1 "" \
  "message: The GEDZIP archive holds a member named outside its folder (\"../x\") and is not opened: $WORK/climb.gdz" \
  -- load "$WORK/climb.gdz"
check "no archive" 1 "" "*" -- load "$WORK/none.gdz"

if [[ -n "$(ls -A "$TMPDIR")" ]]; then
  echo "FAIL temporary folder left: $(ls -A "$TMPDIR")"
  failures=$((failures + 1))
fi
if [[ "$(ls "$WORK" | sort | tr '\n' ' ')" != "climb.gdz err family.gdz out tmp " ]]; then
  echo "FAIL written beside the archive: $(ls "$WORK")"
  failures=$((failures + 1))
fi
[[ $failures -eq 0 ]] && echo "gdz: all checks passed"
[[ $failures -eq 0 ]]
