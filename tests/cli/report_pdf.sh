#!/usr/bin/env bash
# Every report kind that kinvex-cli writes, of examples/sample.ged and of
# the accented test family, opened by LibreOffice Writer and turned into
# PDF; the text of each PDF must hold the people's names, accents included.
# Skipped with a message when LibreOffice or pdftotext is not installed.
#
#   report_pdf.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
SAMPLE="$2/examples/sample.ged"
FAMILY="$2/tests/data/reports/family.ged"
source "$(dirname "$0")/check.bash"

if ! command -v soffice >/dev/null || ! command -v pdftotext >/dev/null; then
  echo "report_pdf: skipped, LibreOffice (soffice) or pdftotext is not installed"
  exit 0
fi

OUT="$WORK/reports"
mkdir -p "$OUT"
printf '%s\r\nI1\r\nI2\r\n' "${SAMPLE^^}" >"$WORK/sample.TGL"

# FILE KIND options... ; the names its PDF must show (| between them).
declare -A expected
rtfs=()
while IFS=';' read -r file kind options names; do
  if ! path=$("$CLI" report "$kind" "$file" $options --out "$OUT" 2>"$WORK/err"); then
    echo "FAIL report $kind $options: $(cat "$WORK/err")"
    failures=$((failures + 1))
    continue
  fi
  rtfs+=("$path")
  expected["${path##*/}"]=$names
done < <(cat <<CASES
$SAMPLE;fgs;--person I1;Johann Friedrich Hoffmann|Margaretha Weber
$SAMPLE;blank-fgs;;Husband:|Wife:
$SAMPLE;register;--person I1;Johann Friedrich Hoffmann|Generation 2
$SAMPLE;individual;--person I1;Johann Friedrich Hoffmann
$SAMPLE;tree;--root I1;Johann Friedrich Hoffmann
$SAMPLE;ahnentafel;--person I5;GENERATION 1
$SAMPLE;names;;Margaretha Weber|Ruth Ellen Baker
$SAMPLE;tags;--tags $WORK/sample.TGL;Margaretha Weber
$FAMILY;fgs;--person I3;Hlöðvir Þórsson|Dolorès Dupont
$FAMILY;fgs;--person I1;Ann {Brace} Smith\\Back|Died: 12 APR 1901 in: Salem
$FAMILY;individual;--person I4;Ann {Brace} Smith\\Back
$FAMILY;ahnentafel;--person I13;Hjalti Hlöðvirsson|Hlöðvir Þórsson|Dolorès Dupont
CASES
)

(cd "$OUT" && soffice -env:UserInstallation="file://$WORK/profile" --headless \
  --convert-to pdf --outdir "$OUT" "${rtfs[@]}" >"$WORK/soffice.log" 2>&1)
for rtf in "${rtfs[@]}"; do
  pdf="${rtf%.*}.pdf"
  if [[ ! -s "$pdf" ]]; then
    echo "FAIL no PDF for ${rtf##*/}"
    failures=$((failures + 1))
    continue
  fi
  text=$(pdftotext -layout "$pdf" - | tr -s ' \n' ' ')
  IFS='|' read -ra names <<<"${expected["${rtf##*/}"]}"
  for name in "${names[@]}"; do
    if [[ "$text" != *"$name"* ]]; then
      echo "FAIL ${pdf##*/} does not show \"$name\""
      failures=$((failures + 1))
    fi
  done
done

# The footer's fields print at the footer's size: the date after "on" and
# the page count as high as "Created".
for rtf in "${rtfs[@]}"; do
  pdf="${rtf%.*}.pdf"
  [[ -s "$pdf" ]] || continue
  heights=$(pdftotext -bbox -f 1 -l 1 "$pdf" - | awk -F'"' '
    /<word/ { w = $0; sub(/.*">/, "", w); sub(/<.*/, "", w); h = $8 - $4
              if (w == "Created") { created = h; n = 0 }
              else if (created && ++n <= 12) printf "%s=%.1f ", w, h }
    END { printf "Created=%.1f", created }')
  created=${heights##*Created=}
  date=$(grep -o 'on=[0-9.]* [^=]*=[0-9.]*' <<<"$heights" | sed 's/.* [^=]*=//')
  last=$(grep -o 'of=[0-9.]* [^=]*=[0-9.]*' <<<"$heights" | sed 's/.* [^=]*=//')
  if [[ -z $date || $date != "$created" || $last != "$created" ]]; then
    echo "FAIL ${pdf##*/}: footer fields not at the footer's size ($heights)"
    failures=$((failures + 1))
  fi
done

[[ $failures -eq 0 ]] && echo "report_pdf: all checks passed"
[[ $failures -eq 0 ]]
