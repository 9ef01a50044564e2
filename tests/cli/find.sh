#!/usr/bin/env bash
# "kinvex-cli find", "text" and "list": the IDs and rows printed, the
# messages on standard error and the exit statuses that checks rely on.
#
#   find.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
DATA="$2/tests/data/search"
FILE="$DATA/people.ged"
source "$(dirname "$0")/check.bash"

lines() { printf '%s\n' "$@"; }

# People in the file's identifier order: -5 sorts before the placeholder
# "0", which is never printed.
check "last name starts with" 0 "$(lines I1 I3 I4 I6)" "" -- find "$FILE" 'LastName=smi'
check "wildcard last name" 0 "$(lines I1 I3 I4 I6 I7 I8)" "" -- find "$FILE" 'LastName=*smith'
check "between years" 0 "$(lines I1 I10 I11 I12 I9)" "" -- \
  find "$FILE" BirthYear=1800 BirthYearType=Between BirthYear2=1850
check "blank birth year" 0 "$(lines I13 I14 I15 I16 I17 I18 I5)" "" -- \
  find "$FILE" BirthYear=blank
check "other condition" 0 "$(lines I10 I9)" "" -- find "$FILE" 'Other=Has Only Male Children'
check "any" 0 "$(lines I1 I17 I18 I2 I3 I4 I5 I9)" "" -- \
  find "$FILE" Gender=Female 'Other=Has Notes' MatchAll=false
check "before the placeholder" 0 "$(lines -5 I11 I12 I13 I14 I15 I16 I17 I18 I6 I8)" "" -- \
  find "$FILE" 'Other=Has No Places'
check "event" 0 "$(lines I1 I5)" "" -- find "$FILE" EventText=Census
check "tree with spouses" 0 "$(lines I2 I3 I5)" "" -- \
  find "$FILE" 'Scope=Tree' Gender=Female IncludeSpouses=true --root I1
check "found nobody" 0 "" "" -- find "$FILE" 'LastName=smith|jones&x'

check "no criteria" 1 "" "No search criteria was entered." -- find "$FILE"
check "only the wife's name" 1 "" "No search criteria was entered." -- \
  find "$FILE" WifeFirstName=mary 'LastName=  '
check "unknown field" 2 "" 'find: unknown field "Nickname"' -- find "$FILE" Nickname=x
check "invalid choice" 2 "" \
  'find: invalid value "Sometime" for BirthYearType (expected Before, In, After or Between)' -- \
  find "$FILE" BirthYear=1850 BirthYearType=Sometime
check "invalid boolean" 2 "" 'find: invalid value "yes" for MatchAll (expected true or false)' -- \
  find "$FILE" LastName=smith MatchAll=yes
check "tree without root" 2 "" "find: Scope=Tree needs --root ID" -- \
  find "$FILE" Scope=Tree Gender=Male
check "tree root not found" 1 "" "ID not found" -- \
  find "$FILE" Scope=Tree Gender=Male --root I99
check "missing file" 1 "" "message: Cannot open GEDCOM file:  2:No such file or directory" -- \
  find "$WORK/missing.ged" LastName=smith

check "timed" 0 "$(lines I1 I3 I4 I6)" "*" -- find "$FILE" 'LastName=smi' --time
if ! grep -Eq '^search: [0-9]+\.[0-9] ms$' "$WORK/err"; then
  echo "FAIL timed: standard error"; cat "$WORK/err"
  failures=$((failures + 1))
fi

check "text notes" 0 "N1" "" -- text "$FILE" notes farm
check "text notes in list order" 0 "$(lines KXN0000000001 KXN0000000002 N1 N2 N3)" "" -- \
  text "$FILE" notes e
check "text operators" 0 "$(lines N1 N2)" "" -- text "$FILE" notes 'farm|sailor'
check "text invalid pattern" 0 "" "" -- text "$FILE" notes 'a|b&c'
check "text sources" 0 "KXS0000000001" "" -- text "$FILE" sources bible
check "text citations" 0 "KXC0000000003" "" -- text "$FILE" citations '*p.*9'
check "text empty" 1 "" "No search criteria was entered." -- text "$FILE" notes '  '
check "text bad target" 2 "" "*" -- text "$FILE" people x

for list in names roots surnames places; do
  check "list $list" 0 "$(cat "$DATA/people.$list.txt")" "" -- list "$FILE" "$list"
done
check "list bad name" 2 "" "*" -- list "$FILE" towns

[[ $failures -eq 0 ]] && echo "find: all checks passed"
[[ $failures -eq 0 ]]
