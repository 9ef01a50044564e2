#!/usr/bin/env bash
# "kinvex-cli usedby": who uses a note, a source or a citation. In
# inlaws.ged Hal Reed has note N1 and a citation of S1 on himself; he and
# Sue Ward share family F1 with the same note and a marriage cited from S1;
# Sue's birth cites S9, which the file does not hold. Citations get their
# IDs in file order: KXC0000000001 is Hal's, 2 Sue's birth's, 3 the
# marriage's.
#
#   usedby.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
FILE="$2/tests/data/cli/inlaws.ged"
source "$(dirname "$0")/check.bash"

both=$'Hal Reed [H]\nSue Ward [S]'
check "note, any letter case" 0 "$both" "" -- usedby "$FILE" notes n1
check "source through own and family citations" 0 "$both" "" -- usedby "$FILE" sources S1
check "own citation" 0 "Hal Reed [H]" "" -- usedby "$FILE" citations KXC0000000001
check "citation of a source not in the file" 0 "Sue Ward [S]" "" -- \
  usedby "$FILE" citations KXC0000000002
check "family event citation" 0 "$both" "" -- usedby "$FILE" citations KXC0000000003
check "citation IDs are exact" 1 "" "ID not found" -- usedby "$FILE" citations kxc0000000003
check "source not in the file" 1 "" "ID not found" -- usedby "$FILE" sources S9
check "no such kind" 2 "" "*" -- usedby "$FILE" people N1

[[ $failures -eq 0 ]] && echo "usedby: all checks passed"
[[ $failures -eq 0 ]]
