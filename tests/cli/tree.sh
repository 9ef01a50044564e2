#!/usr/bin/env bash
# "kinvex-cli tree", "relate" and "stats": the lines printed, the messages
# and the exit statuses, over a small family: Gary Lee and Wanda with
# children Ann and Cy; Ann (no husband) with child Kim, whose sex is not
# given. loop.ged is the same family with Gary Lee made his own child.
#
#   tree.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
DATA="$2/tests/data/cli"
FILE="$DATA/stone.ged"
source "$(dirname "$0")/check.bash"

tab=$'\t'
lines() { printf '%s\n' "$@"; }
whole="$(lines "0${tab}G${tab}Gary Lee Stone" "1${tab}A${tab}Ann Stone" "2${tab}K${tab}Kim Stone" \
  "1${tab}C${tab}Cy Stone")"

check "descendants, any letter case" 0 "$whole" "" -- tree "$FILE" g
check "depth" 0 "$(lines "0${tab}G${tab}Gary Lee Stone" "1${tab}A${tab}Ann Stone" \
  "1${tab}C${tab}Cy Stone")" "" -- tree "$FILE" G --depth 2
check "pedigree" 0 "$(lines "0${tab}K${tab}Kim Stone" "1${tab}A${tab}Ann Stone" \
  "2${tab}G${tab}Gary Lee Stone" "2${tab}W${tab}Wanda Stone")" "" -- tree "$FILE" K --pedigree
check "MaxTreeDepth" 0 "0${tab}G${tab}Gary Lee Stone" "" -- \
  tree "$FILE" G --settings "$DATA/depth1.ini"
check "depth wins over MaxTreeDepth" 0 "$whole" "" -- \
  tree "$FILE" G --depth 3 --settings "$DATA/depth1.ini"
for id in X 0 ""; do
  check "tree of no person \"$id\"" 1 "" "ID not found" -- tree "$FILE" "$id"
done

check "relate" 0 "$(lines "Kim Stone [K] is the" "-  Grandchild " "of Gary Lee Stone [G]")" "" -- \
  relate "$FILE" G k
check "relate to the placeholder" 1 "" "Please enter 2 valid ID numbers" -- relate "$FILE" G 0
check "relate nobody" 1 "" "Please enter 2 valid ID numbers" -- relate "$FILE" nobody K

check "stats" 0 "File name   :${tab}stone.ged
Created by  :${tab}
        on  :${tab}

Individuals :${tab}5
   Males    :${tab}2
   Females  :${tab}2
   Unknown  :${tab}1
Families    :${tab}2
Roots       :${tab}2
Notes       :${tab}0
Sources     :${tab}0

Tags set    :${tab}0
Watches set :${tab}0
Srch Results:${tab}0

Low Year    :${tab}1700
High Year   :${tab}1790

Tree Count  :${tab}0
Tree Depth  :${tab}0
Tree 2 Count:${tab}0
Tree 2 Depth:${tab}0

See Surname Distribution and Find Roots for additional statistics." "" -- stats "$FILE"

# Wanda is the only root left, and her descendants loop through Gary Lee.
# The loop message belongs to the verbs that need the statistics.
check "stats of a loop" 1 "" "*" -- stats "$DATA/loop.ged"
if [[ "$(grep -c '' "$WORK/err")" -ne 1 ]] ||
  ! grep -q '^message: Probable Data Loop detected for descendants of ' "$WORK/err"; then
  echo "FAIL stats of a loop: standard error"; cat "$WORK/err"
  failures=$((failures + 1))
fi
check "load of a loop" 0 "individuals: 5
families: 2
notes: 0
sources: 0
citations: 0" "" -- load "$DATA/loop.ged"

[[ $failures -eq 0 ]] && echo "tree: all checks passed"
[[ $failures -eq 0 ]]
