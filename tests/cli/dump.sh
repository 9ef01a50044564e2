#!/usr/bin/env bash
# "kinvex-cli dump": the object dump of a small file, byte for byte, with
# the built-in settings and with a settings file.
#
#   dump.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
DATA="$2/tests/data/load"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

"$CLI" dump "$DATA/family.ged" >"$WORK/dump" 2>"$WORK/err"
rc=$?
if [[ $rc -ne 0 ]] || ! cmp -s "$WORK/dump" "$DATA/family.dump" || [[ -s "$WORK/err" ]]; then
  echo "FAIL dump (exit $rc):"; diff "$DATA/family.dump" "$WORK/dump"; cat "$WORK/err"
  failures=$((failures + 1))
fi

# With "USA" off no state codes are derived: the two codes become blanks.
"$CLI" dump "$DATA/family.ged" --settings "$DATA/nousa.ini" >"$WORK/nousa"
sed -e 's/;MA;1970/; ;1970/' -e 's/;Boston, MA;MA;/;Boston, MA; ;/' "$DATA/family.dump" >"$WORK/want"
if ! cmp -s "$WORK/nousa" "$WORK/want"; then
  echo "FAIL dump with settings:"; diff "$WORK/want" "$WORK/nousa"
  failures=$((failures + 1))
fi

# A file in UTF-16 or UTF-32, with or without a byte-order mark, dumps
# exactly as its UTF-8 original.
"$CLI" dump "$DATA/unicode.ged" >"$WORK/utf8" 2>&1
if ! cmp -s "$WORK/utf8" "$DATA/unicode.dump"; then
  echo "FAIL dump of UTF-8:"; diff "$DATA/unicode.dump" "$WORK/utf8"
  failures=$((failures + 1))
fi
for form in UTF-16LE UTF-16BE UTF-32LE UTF-32BE; do
  iconv -f UTF-8 -t $form "$DATA/unicode.ged" >"$WORK/plain.ged"
  case $form in
  UTF-16LE) mark='\xff\xfe' ;;
  UTF-16BE) mark='\xfe\xff' ;;
  UTF-32LE) mark='\xff\xfe\x00\x00' ;;
  UTF-32BE) mark='\x00\x00\xfe\xff' ;;
  esac
  { printf "$mark"; cat "$WORK/plain.ged"; } >"$WORK/marked.ged"
  for copy in plain marked; do
    "$CLI" dump "$WORK/$copy.ged" >"$WORK/out" 2>&1
    if ! cmp -s "$WORK/out" "$WORK/utf8"; then
      echo "FAIL dump of $form ($copy):"; diff "$WORK/utf8" "$WORK/out"
      failures=$((failures + 1))
    fi
  done
done

"$CLI" dump "$DATA/notgedcom.ged" >"$WORK/out" 2>&1
rc=$?
if [[ $rc -ne 1 || "$(cat "$WORK/out")" != "message: This is not a GEDCOM file (it does not begin with \"0 HEAD\"): $DATA/notgedcom.ged" ]]; then
  echo "FAIL dump of a refused file: exit $rc"; cat "$WORK/out"
  failures=$((failures + 1))
fi

[[ $failures -eq 0 ]] && echo "dump: all checks passed"
[[ $failures -eq 0 ]]
