#!/usr/bin/env bash
# "kinvex-cli report": the path printed, the same file the menu command
# writes (compared with the golden files of the report tests), the messages
# and exit statuses of refused reports.
#
#   report.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
DATA="$2/tests/data/reports"
FILE="$DATA/family.ged"
source "$(dirname "$0")/check.bash"

OUT="$WORK/out-folder"
mkdir -p "$OUT"

# The file written, its golden file ("-": the golden one holds a user
# comment from the marker file), KIND and options.
while read -r name golden kind options; do
  rm -f "$OUT/$name"
  check "report $kind $options" 0 "$OUT/$name" "" -- report "$kind" "$FILE" $options --out "$OUT"
  if [[ $golden != - ]] && ! cmp -s "$OUT/$name" "$DATA/golden/$golden"; then
    echo "FAIL report $kind: $name differs from $golden"
    failures=$((failures + 1))
  fi
done <<'CASES'
FGS_JohnSmithI1.RTF fgs.RTF fgs --person I1
FGS_JohnSmithI1.RTF fgs_32children.RTF fgs --person I1 --spouse i6
BlankGroupSheet.RTF blank_fgs.RTF blank-fgs
IND_JohnSmithI1.RTF - individual --person I1
DSC_OldSmithI9.RTF tree_descendants.RTF tree --root I9
TAFEL_HjaltiHlöðvirssonI13.RTF ahnentafel.RTF ahnentafel --person I13
family.ged_NAMELIST_Report.RTF names.RTF names
family.ged_REGISTER_Report.RTF register.RTF register --person I9
CASES

# Tag list: the GEDCOM file's full path upper-cased, then one ID a line.
printf '%s\r\nI3\r\nI4\r\n' "${FILE^^}" >"$WORK/two.TGL"
check "tags from a tag list" 0 "$OUT/family.ged_TAGLIST_Report.RTF" "" -- \
  report tags "$FILE" --tags "$WORK/two.TGL" --out "$OUT"

check "tags without tags" 1 "" "No Tags are set.  Tag List Report Cancelled." -- \
  report tags "$FILE" --out "$OUT"
check "partial without a list" 1 "" \
  "Please display a Partial Name List first (View menu).  Report Cancelled." -- \
  report partial "$FILE" --out "$OUT"
check "results without results" 1 "" \
  "No Search Results are available.  Result List Report Cancelled." -- \
  report results "$FILE" --out "$OUT"
check "fgs of a person without family" 1 "" "message: This individual was not married and has no children.  FGS cannot be printed.  Consider using an Individual Report." -- \
  report fgs "$FILE" --person I13 --out "$OUT"
check "fgs with a spouse he never married" 1 "" "No family of I1 with spouse I5" -- \
  report fgs "$FILE" --person I1 --spouse I5 --out "$OUT"
check "no such person" 1 "" "ID not found" -- report individual "$FILE" --person X9 --out "$OUT"
check "unknown kind" 2 "" "*" -- report letters "$FILE"

[[ $failures -eq 0 ]] && echo "report: all checks passed"
[[ $failures -eq 0 ]]
