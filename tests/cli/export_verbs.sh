#!/usr/bin/env bash
# The export verbs of kinvex-cli as scripts use them: export-results,
# treepad and split each print the path they wrote and exit 0, or print the
# message and exit 1; the outputs are those of the menu commands (the
# golden files of the export tests), and none is ever written over the
# GEDCOM file.
#
#   export_verbs.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
DATA="$2/tests/data/export"
GOLDEN="$DATA/golden"
source "$(dirname "$0")/check.bash"
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

cp "$DATA/family.ged" "$WORK/family.ged"
GED="$WORK/family.ged"
printf '%s\r\nI1\r\nI3\r\nI4\r\nI5\r\n' "${GED^^}" >"$WORK/branch.TGL"
printf '%s\r\n' "${GED^^}" >"$WORK/none.TGL"

# The text lists and distributions need no tags: the same bytes as the
# menu command's golden files.
for list in "notes:*:TEXTN" "sources:*:TEXTS" "citations:*:TEXTC" "surnames::TEXTL" \
  "places::TEXTP"; do
  IFS=: read -r kind pattern golden <<<"$list"
  args=("$GED" "$kind")
  [[ -n "$pattern" ]] && args+=("$pattern")
  check "export-results $kind" 0 "$WORK/$kind.CSV" "" -- export-results "${args[@]}" \
    --out "$WORK/$kind.CSV"
  cmp -s "$WORK/$kind.CSV" "$GOLDEN/results_$golden.txt" || fail "export-results $kind: contents"
done
check "export-results tag" 0 "$WORK/tag.CSV" "" -- export-results "$GED" tag \
  --tags "$WORK/branch.TGL" --out "$WORK/tag.CSV"
[[ $(grep -c $'^Y\t' "$WORK/tag.CSV") -eq 4 ]] || fail "export-results tag: four tagged rows"
check "export-results partial" 0 "$WORK/p.CSV" "" -- export-results "$GED" partial Dupr \
  --out "$WORK/p.CSV"
[[ $(wc -l <"$WORK/p.CSV") -eq 4 ]] || fail "export-results partial: header and three rows"
check "export-results sr" 0 "$WORK/sr.CSV" "" -- export-results "$GED" sr LastName=Smith \
  --out "$WORK/sr.CSV"
check "export-results without its pattern" 1 "" "export-results notes: needs PATTERN" -- \
  export-results "$GED" notes --out "$WORK/x.CSV"
before=$(md5sum <"$GED")
check "export-results over the GEDCOM file" 1 "" "*" -- export-results "$GED" names --out "$GED"
[[ $(md5sum <"$GED") == "$before" ]] || fail "export-results replaced the GEDCOM file"

# TreePad: the notes outline of each tag choice equals the golden file but
# for today's date on its first node.
for choice in ":family_Notes.HJT" "--tagged-only:family_Notes_tagged.HJT" \
  "--exclude-tagged:family_Notes_untagged.HJT"; do
  IFS=: read -r flag golden <<<"$choice"
  mkdir -p "$WORK/tp"
  rm -f "$WORK/tp/family_Notes.HJT"
  check "treepad --notes $flag" 0 "$WORK/tp/family_Notes.HJT" "" -- treepad "$GED" --notes \
    $flag --tags "$WORK/branch.TGL" --out "$WORK/tp"
done
printf '%s\r\nI1\r\nI5\r\n' "${GED^^}" >"$WORK/two.TGL"
for choice in ":family_Notes.HJT" "--tagged-only:family_Notes_tagged.HJT"; do
  IFS=: read -r flag golden <<<"$choice"
  "$CLI" treepad "$GED" --notes $flag --tags "$WORK/two.TGL" --out "$WORK/tp" >/dev/null 2>&1
  cmp -s <(sed 7d "$WORK/tp/family_Notes.HJT") <(sed 7d "$GOLDEN/$golden") ||
    fail "treepad --notes $flag: contents"
done
check "treepad" 0 "$WORK/tp/family.HJT" "" -- treepad "$GED" --out "$WORK/tp"
cmp -s <(sed 7d "$WORK/tp/family.HJT") <(sed 7d "$GOLDEN/family.HJT") || fail "treepad: contents"
check "treepad --tagged-only needs --notes" 2 "" "*" -- treepad "$GED" --tagged-only \
  --out "$WORK/tp"

# The split: the branch's records, loadable again with its four people.
check "split" 0 "$WORK/branch.ged" "" -- split "$GED" --tags "$WORK/branch.TGL" \
  --out "$WORK/branch.ged" --common-source "From the family file"
# The common source line is an inline source of each person.
check "split loads again" 0 "individuals: 4
families: 2
notes: 2
sources: 3
citations: 7" "" -- load "$WORK/branch.ged"
grep -qx $'1 SOUR From the family file\r' "$WORK/branch.ged" || fail "split: common source"
check "split of nobody" 1 "" "message: No Tags are currently set.  Nothing to Export." -- \
  split "$GED" --tags "$WORK/none.TGL" --out "$WORK/none.ged"
[[ -e "$WORK/none.ged" ]] && fail "split of nobody wrote a file"
check "split over the GEDCOM file" 1 "" "*" -- split "$GED" --tags "$WORK/branch.TGL" --out "$GED"
[[ $(md5sum <"$GED") == "$before" ]] || fail "split replaced the GEDCOM file"

[[ $failures -eq 0 ]] && echo "export_verbs: all checks passed"
[[ $failures -eq 0 ]]
