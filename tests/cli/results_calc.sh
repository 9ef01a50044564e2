#!/usr/bin/env bash
# A results export whose values hold a TAB, a leading double quote and a
# line break, opened by LibreOffice Calc (headless, the file read as TAB
# separated text with double quotes) and written out again: every row must
# come back with its values in their own columns. Skipped with a message
# when LibreOffice Calc or python3 is not installed.
#
#   results_calc.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
GED="$2/tests/data/export/family.ged"
source "$(dirname "$0")/check.bash"

calc=
for dir in /usr/lib/libreoffice/program /opt/libreoffice*/program; do
  [[ -e "$dir/libsclo.so" ]] && calc=1
done
if ! command -v soffice >/dev/null || [[ -z "$calc" ]] || ! command -v python3 >/dev/null; then
  echo "results_calc: skipped, LibreOffice Calc (soffice) or python3 is not installed"
  exit 0
fi

if ! "$CLI" export-results "$GED" notes '*' --out "$WORK/notes.CSV" >/dev/null ||
  ! "$CLI" export-results "$GED" names --out "$WORK/names.CSV" >/dev/null; then
  echo "FAIL export-results"
  exit 1
fi
(cd "$WORK" && soffice -env:UserInstallation="file://$WORK/profile" --headless \
  --infilter="CSV:9,34,76,1" --convert-to "csv:Text - txt - csv (StarCalc):124,34,76,1" \
  --outdir "$WORK/calc" "$WORK/notes.CSV" "$WORK/names.CSV" >"$WORK/soffice.log" 2>&1)

python3 - "$WORK/calc/notes.csv" "$WORK/calc/names.csv" <<'PY' || failures=$((failures + 1))
import csv, sys
expected = {
    "notes": [
        ["Note ID", "Note Text", "Used By", ""],
        ["N1", 'Farmer, "plain" note', "I1 John Smith", 'I3 Ann "Nan" Smith'],
        ["N2", '"Quoted" start\nsecond line', "I2 Mary Jones", ""],
        ["N3", "Note\twith a TAB", "I5 Léa Tab\tName Dupré", ""],
    ],
}
ok = True
for path in sys.argv[1:]:
    name = path.rsplit("/", 1)[-1].split(".")[0]
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter="|"))
    if name in expected and rows != expected[name]:
        print(f"FAIL {name}: Calc read {rows}")
        ok = False
    if name == "names":
        # Nine columns in every row; Léa's given names, TAB and all, in the third.
        if any(len(r) != 9 for r in rows) or rows[5][2] != "Léa Tab\tName":
            print(f"FAIL names: Calc read {rows}")
            ok = False
sys.exit(0 if ok else 1)
PY

[[ $failures -eq 0 ]] && echo "results_calc: all checks passed"
[[ $failures -eq 0 ]]
