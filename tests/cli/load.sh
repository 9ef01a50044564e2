#!/usr/bin/env bash
# "kinvex-cli load": the five count lines, the message lines on standard
# error and the exit statuses that scripts rely on.
#
#   load.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
DATA="$2/tests/data/load"
source "$(dirname "$0")/check.bash"

# Three people (a duplicate in other letter case and a record without an
# identifier are not loaded), one family, one note, a level-0 and an inline
# source, two citations.
counts='individuals: 3
families: 1
notes: 1
sources: 2
citations: 2'
check "load" 0 "$counts" "" -- load "$DATA/family.ged"
check "load with settings" 0 "$counts" "" -- load "$DATA/family.ged" --settings "$DATA/nousa.ini"

# Refused files say why, naming the file.
notgedcom='message: This is not a GEDCOM file (it does not begin with "0 HEAD"): '
check "not a GEDCOM file" 1 "" "$notgedcom$DATA/notgedcom.ged" -- load "$DATA/notgedcom.ged"
: >"$WORK/empty.ged"
check "empty file" 1 "" "message: The GEDCOM file is empty: $WORK/empty.ged" -- \
  load "$WORK/empty.ged"
printf '0 HEAD\r\n' >"$WORK/header.ged"
check "header only" 1 "" \
  "message: The GEDCOM file holds only its header line \"0 HEAD\" and no records: $WORK/header.ged" \
  -- load "$WORK/header.ged"
printf '\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x3e\x00' >"$WORK/binary.ged"
check "binary file" 1 "" "$notgedcom$WORK/binary.ged" -- load "$WORK/binary.ged"
printf '<!DOCTYPE html>\n<html><body>0 HEAD</body></html>\n' >"$WORK/page.ged"
check "HTML page" 1 "" "$notgedcom$WORK/page.ged" -- load "$WORK/page.ged"
mkdir "$WORK/folder.ged"
check "folder" 1 "" "message: Cannot open GEDCOM file:  $WORK/folder.ged is a folder, not a file." -- \
  load "$WORK/folder.ged"
mkfifo "$WORK/pipe.ged"
check "pipe" 1 "" \
  "message: Cannot open GEDCOM file:  $WORK/pipe.ged is not a regular file (it is a device, pipe or socket)." \
  -- load "$WORK/pipe.ged"
check "invalid level" 1 "" "message: Invalid Level Number in GEDCOM file at line 4" -- \
  load "$DATA/badlevel.ged"
check "missing file" 1 "" "message: Cannot open GEDCOM file:  2:No such file or directory" -- \
  load "$WORK/missing.ged"

# Message boxes are one line each, whatever their line breaks.
printf '0 HEAD\r\n0 @F1@ FAM\r\n1 HUSB @I7@\r\n1 CHIL @I8@\r\n0 TRLR\r\n' >"$WORK/pointers.ged"
check "invalid pointers" 0 'individuals: 0
families: 1
notes: 0
sources: 0
citations: 0' 'message: Invalid pointer in Fam F1 to Husband ID I7
message: Invalid pointer in Fam F1 to FC ID I8' -- load "$WORK/pointers.ged"

# Only export writes, and only its four files: every other verb leaves the
# GEDCOM file's folder and the settings file as they were (the open stores
# the last file and person in the settings, in memory only).
mkdir "$WORK/kept"
cp "$DATA/family.ged" "$DATA/nousa.ini" "$WORK/kept/"
before=$(cd "$WORK/kept" && ls -la --time-style=+%s.%N . && cat ./*)
for verb in load dump stats "tree I1" "relate I1 I2" "find LastName=smith" "text notes x" \
  "list roots"; do
  read -r name words <<<"$verb"
  # shellcheck disable=SC2086 # words are separate arguments
  "$CLI" "$name" "$WORK/kept/family.ged" $words --settings "$WORK/kept/nousa.ini" >/dev/null 2>&1 ||
    { echo "FAIL $verb in a kept folder: exit $?"; failures=$((failures + 1)); }
done
if [[ "$(cd "$WORK/kept" && ls -la --time-style=+%s.%N . && cat ./*)" != "$before" ]]; then
  echo "FAIL a verb wrote into the GEDCOM file's folder:"; ls -la "$WORK/kept"
  failures=$((failures + 1))
fi

check "no file" 2 "" "*" -- load
# --phases: the same counts, and the steps of the open in order on standard
# error (those of the state thread come whenever it ends).
check "load --phases" 0 "$counts" "*" -- load --phases "$DATA/family.ged"
phases='read
parse threads ended
parsed and merged
links resolved
loaded
navigation list ready
first person
statistics started
background threads ended'
got=$(grep '^phase ' "$WORK/err" | grep -v 'phase state ' | sed 's/^phase \(.*\): [0-9.]* ms$/\1/')
if [[ "$got" != "$phases" ]]; then
  echo "FAIL load --phases: steps"; diff <(echo "$phases") <(echo "$got")
  failures=$((failures + 1))
fi
# --memory: the resident size after the same steps, the peak above each of
# them, and the model's bytes a person by part adding up to the total.
check "load --memory" 0 "$counts" "*" -- load --memory "$DATA/family.ged"
got=$(grep '^resident ' "$WORK/err" | grep -v 'resident state ' | sed 's/^resident \(.*\): [0-9.]* MiB$/\1/')
if [[ "$got" != "$phases" ]]; then
  echo "FAIL load --memory: steps"; diff <(echo "$phases") <(echo "$got")
  failures=$((failures + 1))
fi
if ! awk '/^resident / { r = $(NF - 1) + 0; if (r > max) max = r }
          /^peak resident: / { peak = $3 + 0 }
          /^model .* a person: all counted / { total = $2 + 0; next }
          /^model .* a person: / { sum += $2; parts++ }
          END { exit !(peak >= max && max > 0 && parts > 5 && total > 0 &&
                       sum - total < 0.05 * parts && total - sum < 0.05 * parts) }' "$WORK/err"; then
  echo "FAIL load --memory: figures"; cat "$WORK/err"
  failures=$((failures + 1))
fi
check "unknown option" 2 "" "*" -- load "$DATA/family.ged" --nonsense
check "missing settings file" 2 "" "*" -- load "$DATA/family.ged" --settings "$WORK/none.ini"

[[ $failures -eq 0 ]] && echo "load: all checks passed"
[[ $failures -eq 0 ]]
