#!/usr/bin/env bash
# "kinvex-cli markers" and --tags: the records of a marker state file, one
# a line, and tag lists loaded before find and export.
#
#   markers.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
DATA="$2/tests/data/markers"
source "$(dirname "$0")/check.bash"

cp "$DATA/marks.ged" "$WORK/marks.ged"
FILE="$WORK/marks.ged"
T=$'\t'
c225=$(printf 'c%.0s' {1..225})

check "no marker file" 0 "" "" -- markers "$FILE"
check "no GEDCOM file" 1 "" "markers: cannot find GEDCOM file $WORK/none.ged: 2:No such file or directory" -- \
  markers "$WORK/none.ged"
check "a folder for the GEDCOM file" 1 "" "markers: $WORK is not a file" -- markers "$WORK"

cp "$DATA/golden.KX" "$FILE.KX"
records="U${T}I1${T}First comment
+${T}I1${T}0${T}0${T}1${T}0
+${T}I2${T}1${T}0${T}0${T}3
+${T}I3${T}0${T}1${T}0${T}0
U${T}I5${T}$c225
U${T}I99${T}Gone from this file
+${T}I99${T}0${T}1${T}0${T}2
T${T}I1${T}1${T}20240105${T}20240106${T}20240107${T}Letters${T}Order the certificate
T${T}I6${T}0${T}20240108${T}${T}${T}${T}Census 1881"
check "every record kind" 0 "$records" "" -- markers "$FILE"

rm "$FILE.KX" && mkdir "$FILE.KX"
check "unreadable" 1 "" "markers: cannot read $FILE.KX: 21:Is a directory" -- markers "$FILE"
rmdir "$FILE.KX"

# Tag lists name the GEDCOM file by its full path, upper-cased.
printf '%s\r\nI1\r\nI3\r\nI7\r\n' "${FILE^^}" >"$WORK/smiths.TGL"
check "find in the tag list" 0 "$(printf '%s\n' I1 I3)" "" -- \
  find "$FILE" 'Scope=Tag List' LastName=Smith --tags "$WORK/smiths.TGL"
check "find without the tag list" 0 "" "" -- find "$FILE" 'Scope=Tag List' LastName=Smith

printf 'C:\\OTHER.GED\r\nI4\r\n' >"$WORK/other.TGL"
check "tag list of another file" 0 "I4" \
  'message: This Tag List was saved from a different GEDCOM file: C:\OTHER.GED  Load anyway?' -- \
  find "$FILE" 'Scope=Tag List' LastName=Smith --tags "$WORK/other.TGL"

# A planted first line must not drive the terminal: escape sequences (title,
# colour), BEL, TAB, DEL and C1 controls, as UTF-8 and as lone bytes, come
# out escaped; UTF-8 and Latin-1 letters and the backslash stay as they are.
printf 'C:\\\033]0;owned\007\033[31mRED\tTAB\177\302\233CSI\233 \303\251\351.GED\r\nI4\r\n' \
  >"$WORK/planted.TGL"
check "control bytes of a tag list shown escaped" 0 "I4" \
  "message: This Tag List was saved from a different GEDCOM file: C:\\\\x1b]0;owned\x07\x1b[31mRED\x09TAB\x7f\xc2\x9bCSI\x9b $(printf '\303\251\351').GED  Load anyway?" -- \
  find "$FILE" 'Scope=Tag List' LastName=Smith --tags "$WORK/planted.TGL"
if tr -d '\n' <"$WORK/err" | LC_ALL=C grep -q '[[:cntrl:]]'; then
  echo "FAIL control bytes of a tag list shown escaped: a raw control byte on standard error"
  failures=$((failures + 1))
fi
check "missing tag list" 1 "" "message: Tag List file does not exist" -- \
  find "$FILE" 'Scope=Tag List' LastName=Smith --tags "$WORK/none.TGL"

check "export with a tag list" 0 "" "" -- export "$FILE" --out "$WORK" --tags "$WORK/smiths.TGL"
[[ -s "$WORK/marks_IND.CSV" ]] || { echo "FAIL export with a tag list: no file"; failures=$((failures + 1)); }
check "export with a missing tag list" 1 "" "message: Tag List file does not exist" -- \
  export "$FILE" --out "$WORK" --tags "$WORK/none.TGL"

[[ $failures -eq 0 ]] && echo "markers: all checks passed"
[[ $failures -eq 0 ]]
