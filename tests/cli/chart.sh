#!/usr/bin/env bash
# "kinvex-cli chart": every kind writes the SVG the golden files hold, the
# same chart from the Windows-1252 and ANSEL copies of the family parses as
# XML too, and bad input (kind, person, field, the GEDCOM file as output)
# is refused with a message and nothing written.
#
#   chart.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
DATA="$2/tests/data/charts"
source "$(dirname "$0")/check.bash"

# valid_xml FILE: parsed by Python's XML parser.
valid_xml() {
  python3 -c 'import sys, xml.etree.ElementTree as E; E.parse(sys.argv[1])' "$1" 2>"$WORK/xml"
}

same_as_golden() {
  local name=$1 golden=$2
  if ! cmp -s "$WORK/chart.svg" "$DATA/golden/$golden"; then
    echo "FAIL $name: differs from $golden"
    failures=$((failures + 1))
  fi
}

check "pedigree" 0 "$WORK/chart.svg" "" -- chart pedigree "$DATA/family.ged" --person I1 \
  --out "$WORK/chart.svg"
same_as_golden "pedigree" pedigree.svg
check "descendant, every field" 0 "$WORK/chart.svg" "" -- chart descendant "$DATA/family.ged" \
  --person i1 --generations 3 --show name,years,places,id --out "$WORK/chart.svg"
same_as_golden "descendant" descendant.svg
check "full-circle fan" 0 "$WORK/chart.svg" "" -- chart fan "$DATA/family.ged" --person I1 \
  --show id,name,years --full-circle --out "$WORK/chart.svg"
same_as_golden "full-circle fan" fan-full.svg
check "descendant fan" 0 "$WORK/chart.svg" "" -- chart descendant-fan "$DATA/family.ged" \
  --person I1 --generations 3 --out "$WORK/chart.svg"
same_as_golden "descendant fan" descendant-fan.svg
check "hourglass" 0 "$WORK/chart.svg" "" -- chart hourglass "$DATA/family.ged" --person I1 \
  --generations 3 --out "$WORK/chart.svg"
same_as_golden "hourglass" hourglass.svg

for file in family latin1 ansel; do
  for kind in pedigree descendant fan descendant-fan hourglass; do
    out="$WORK/$file-$kind.svg"
    "$CLI" chart "$kind" "$DATA/$file.ged" --person I1 --show name,years,places,id --out "$out" \
      >/dev/null 2>&1
    if ! valid_xml "$out"; then
      echo "FAIL $file $kind: not XML: $(cat "$WORK/xml")"
      failures=$((failures + 1))
    fi
  done
  if ! grep -q '>Anna &lt;Bérit&gt; Berg &amp; Søn<' "$WORK/$file-pedigree.svg"; then
    echo "FAIL $file: the root's name is not in the pedigree as UTF-8, escaped"
    failures=$((failures + 1))
  fi
done

rm -f "$WORK/chart.svg"
check "unknown kind" 1 "" \
  'Unknown chart kind "tree": pedigree, descendant, fan, descendant-fan or hourglass' -- \
  chart tree "$DATA/family.ged" --person I1 --out "$WORK/chart.svg"
check "unknown person" 1 "" "ID not found: I99" -- \
  chart fan "$DATA/family.ged" --person I99 --out "$WORK/chart.svg"
check "the placeholder" 1 "" "ID not found: 0" -- \
  chart fan "$DATA/family.ged" --person 0 --out "$WORK/chart.svg"
check "unknown field" 1 "" 'Unknown field "age" in --show: name, years, places or id' -- \
  chart fan "$DATA/family.ged" --person I1 --show name,age --out "$WORK/chart.svg"
if [[ -e "$WORK/chart.svg" ]]; then
  echo "FAIL refused charts wrote a file"
  failures=$((failures + 1))
fi
cp "$DATA/family.ged" "$WORK/open.ged"
check "never over the open file" 1 "" "The chart would replace the open GEDCOM file $WORK/open.ged" \
  -- chart fan "$WORK/open.ged" --person I1 --out "$WORK/open.ged"
cmp -s "$WORK/open.ged" "$DATA/family.ged" || {
  echo "FAIL the GEDCOM file was changed"
  failures=$((failures + 1))
}

# A chart past its bound says what it left out: 41 generations of the
# collapsed pedigree fit, since each person is drawn once per generation.
check "collapsed pedigree" 0 "$WORK/chart.svg" "" -- chart pedigree \
  "$2/tests/data/pedigree/collapse41.ged" --person B1 --generations 41 --out "$WORK/chart.svg"

[[ $failures -eq 0 ]] && echo "chart: all checks passed"
[[ $failures -eq 0 ]]
