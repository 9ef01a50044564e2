#!/usr/bin/env bash
# A file where one root has every other person below him (each person the
# father of the next two, 20 generations for a million people), and the
# time of "kinvex-cli tree" of that root: the descendant list of the whole
# file.
#
#   bench/whole-tree.sh BUILD_DIR [PEOPLE]

set -u
BUILD_DIR=${1:?usage: $0 BUILD_DIR [PEOPLE]}
N=${2:-1000000}
CLI="$BUILD_DIR/cli/kinvex-cli"
FILE="/tmp/kinvex-bench-wholetree-$N.ged"

if [[ ! -f "$FILE" ]]; then
  awk -v n="$N" 'BEGIN {
    printf "0 HEAD\n1 SOUR KINVEX-BENCH\n1 CHAR ASCII\n"
    for (i = 1; i <= n; i++) {
      printf "0 @I%d@ INDI\n1 NAME Person%d /Line/\n1 SEX M\n", i, i
      if (i > 1) printf "1 FAMC @F%d@\n", int(i / 2)
      if (2 * i <= n) printf "1 FAMS @F%d@\n", i
    }
    for (i = 1; 2 * i <= n; i++) {
      printf "0 @F%d@ FAM\n1 HUSB @I%d@\n1 CHIL @I%d@\n", i, i, 2 * i
      if (2 * i + 1 <= n) printf "1 CHIL @I%d@\n", 2 * i + 1
    }
    printf "0 TRLR\n"
  }' >"$FILE.part" && mv "$FILE.part" "$FILE"
fi

start=$(date +%s.%N)
entries=$("$CLI" tree "$FILE" I1 --depth 9999 | wc -l)
end=$(date +%s.%N)
awk -v n="$N" -v e="$entries" -v s="$start" -v t="$end" 'BEGIN {
  printf "whole-file tree of %d people: %d entries, %.2f s including the load\n", n, e, t - s }'
