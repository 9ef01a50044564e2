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

"$CLI" dump "$DATA/notgedcom.ged" >"$WORK/out" 2>&1
rc=$?
if [[ $rc -ne 1 || -s "$WORK/out" ]]; then
  echo "FAIL dump of a refused file: exit $rc"
  failures=$((failures + 1))
fi

[[ $failures -eq 0 ]] && echo "dump: all checks passed"
[[ $failures -eq 0 ]]
