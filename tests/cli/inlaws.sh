#!/usr/bin/env bash
# "kinvex-cli inlaws": the in-law message and the people marked for the
# results view. In inlaws.ged Hal Reed married Sue Ward, daughter of Sam
# and May Ward; her brother Bob married Bea Cole and has Cal; Sam's sister
# Uma (daughter of Gus) married Ulf Dahl and has Una. Hal's parents are not
# in the file.
#
#   inlaws.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
FILE="$2/tests/data/cli/inlaws.ged"
source "$(dirname "$0")/check.bash"

lines() { printf '%s\n' "$@"; }
hal="$(lines "FIL: Sam Ward" "MIL: May Ward" "SIB: Bob Ward" "SibSp: Bea Cole" "SibCh: Cal Ward" \
  "A/U: Uma Ward" "A/U: Ulf Dahl" "Csn: Una Dahl" SB SF SM U)"
check "through the first spouse" 0 "$hal" "" -- inlaws "$FILE" H
check "spouse given, any letter case of the person" 0 "$hal" "" -- inlaws "$FILE" h S
check "spouse given in lower case" 0 "$hal" "" -- inlaws "$FILE" H s
check "unknown parents-in-law" 0 "$(lines "FIL:  Unknown" "MIL:  Unknown")" "" -- inlaws "$FILE" S
check "not a spouse" 1 "" "ID not found" -- inlaws "$FILE" H X
check "nobody" 1 "" "ID not found" -- inlaws "$FILE" NOPE
check "not married" 1 "" \
  "message: This individual was not married, and therefore has no in-laws." -- inlaws "$FILE" BC

[[ $failures -eq 0 ]] && echo "inlaws: all checks passed"
[[ $failures -eq 0 ]]
