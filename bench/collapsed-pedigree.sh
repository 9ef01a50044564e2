#!/usr/bin/env bash
# A pedigree that collapses in every generation: in each of GENERATIONS
# generations a brother and a sister marry and are the parents of the next
# brother and sister, so 2^GENERATIONS - 1 paths lead through 2 x
# GENERATIONS people. Times "kinvex-cli tree" both ways (cut at the tree
# size bound), "relate" between the two ends, a Tree-scope "find", the
# data check and two charts of all generations, with wall time and peak
# memory of each, load included.
#
#   bench/collapsed-pedigree.sh BUILD_DIR [GENERATIONS]

set -u
BUILD_DIR=${1:?usage: $0 BUILD_DIR [GENERATIONS]}
N=${2:-41}
CLI="$BUILD_DIR/cli/kinvex-cli"
FILE="/tmp/kinvex-bench-collapsed-$N.ged"

awk -v n="$N" 'BEGIN {
  printf "0 HEAD\n1 CHAR ASCII\n"
  for (g = 1; g <= n; g++) {
    printf "0 @B%d@ INDI\n1 NAME Bert /Gen%d/\n1 SEX M\n", g, g
    if (g < n) printf "1 FAMC @F%d@\n", g + 1
    if (g > 1) printf "1 FAMS @F%d@\n", g
    printf "0 @S%d@ INDI\n1 NAME Sara /Gen%d/\n1 SEX F\n", g, g
    if (g < n) printf "1 FAMC @F%d@\n", g + 1
    if (g > 1) printf "1 FAMS @F%d@\n", g
  }
  for (g = 2; g <= n; g++)
    printf "0 @F%d@ FAM\n1 HUSB @B%d@\n1 WIFE @S%d@\n1 CHIL @B%d@\n1 CHIL @S%d@\n", g, g, g, g - 1, g - 1
  printf "0 TRLR\n"
}' >"$FILE"

run() {
  local name=$1
  shift
  /usr/bin/time -f "%e %M" -o "$FILE.time" "$CLI" "$@" >"$FILE.out" 2>"$FILE.err"
  read -r seconds kilobytes <"$FILE.time"
  printf '%-28s %8s s %8d KiB peak %9d lines out\n' "$name" "$seconds" "$kilobytes" \
    "$(wc -l <"$FILE.out")"
}

echo "$N generations, $(stat -c %s "$FILE") bytes"
run "tree (pedigree of B1)" tree "$FILE" B1 --pedigree
run "tree (descendants of B$N)" tree "$FILE" "B$N"
run "relate B1 B$N" relate "$FILE" B1 "B$N"
run "relate B2 B4" relate "$FILE" B2 B4
run "find Scope=Tree --root B$N" find "$FILE" Scope=Tree Gender=Female --root "B$N"
run "check" check "$FILE"
run "chart fan of B1, all gens" chart fan "$FILE" --person B1 --generations "$N" --out "$FILE.svg"
run "chart hourglass of B$((N / 2))" chart hourglass "$FILE" --person "B$((N / 2))" \
  --generations "$N" --out "$FILE.svg"
rm -f "$FILE.time" "$FILE.out" "$FILE.err" "$FILE.svg"
