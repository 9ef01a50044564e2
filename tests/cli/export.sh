#!/usr/bin/env bash
# "kinvex-cli export": the four Export All files of a small file, byte for
# byte, beside the GEDCOM file or in --out DIR; never over the GEDCOM file.
#
#   export.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
DATA="$2/tests/data/load"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}
FILES=(family_IND.CSV family_PF.CSV family_FAM.CSV family_FC.CSV)

# same_files DIR: the four files in DIR equal the golden ones.
same_files() {
  local f
  for f in "${FILES[@]}"; do
    cmp -s "$1/$f" "$DATA/export/$f" || { echo "  $f differs"; return 1; }
  done
}

mkdir "$WORK/beside" "$WORK/out"
cp "$DATA/family.ged" "$WORK/beside/"
"$CLI" export "$WORK/beside/family.ged" 2>"$WORK/err" || fail "export beside the file: exit $?"
same_files "$WORK/beside" || fail "export beside the file: contents"
[[ -s "$WORK/err" ]] && fail "export beside the file: $(cat "$WORK/err")"

# A second export overwrites (the console answers the question with OK).
"$CLI" export "$WORK/beside/family.ged" 2>"$WORK/err" || fail "second export: exit $?"
grep -qx 'message: Export Files already exist.  OK to OverWrite? family' "$WORK/err" ||
  fail "second export: no overwrite question"

"$CLI" export "$DATA/family.ged" --out "$WORK/out" || fail "export --out: exit $?"
same_files "$WORK/out" || fail "export --out: contents"

# An output name that leads to the GEDCOM file itself is refused.
mkdir "$WORK/trap"
cp "$DATA/family.ged" "$WORK/trap/original.ged"
ln -s "$WORK/trap/original.ged" "$WORK/trap/original_PF.CSV"
"$CLI" export "$WORK/trap/original.ged" 2>"$WORK/err"
rc=$?
[[ $rc -eq 1 ]] || fail "export over the GEDCOM file: exit $rc, expected 1"
cmp -s "$WORK/trap/original.ged" "$DATA/family.ged" || fail "the GEDCOM file was changed"
grep -q '^message: Export PF file would overwrite the GEDCOM file; nothing was written: ' \
  "$WORK/err" || fail "export over the GEDCOM file: message $(cat "$WORK/err")"
[[ -e "$WORK/trap/original_IND.CSV" ]] && fail "export over the GEDCOM file wrote a file"

"$CLI" export "$DATA/family.ged" --out "$WORK/missing" >/dev/null 2>&1
rc=$?
[[ $rc -eq 2 ]] || fail "export to a missing folder: exit $rc, expected 2"
"$CLI" export "$DATA/notgedcom.ged" --out "$WORK/out" >/dev/null 2>&1
rc=$?
[[ $rc -eq 1 ]] || fail "export of a refused file: exit $rc, expected 1"

[[ $failures -eq 0 ]] && echo "export: all checks passed"
[[ $failures -eq 0 ]]
