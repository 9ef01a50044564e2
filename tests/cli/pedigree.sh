#!/usr/bin/env bash
# "kinvex-cli tree", "relate" and "find" on 41 generations of brother-and-
# sister marriages (2^41 - 1 entries in a tree): each finishes with its
# usual status; the tree is printed up to its size bound and says so once.
#
#   pedigree.sh KINVEX_CLI SOURCE_DIR

set -u
CLI=$1
FILE="$2/tests/data/pedigree/collapse41.ged"
source "$(dirname "$0")/check.bash"

lines() { printf '%s\n' "$@"; }

# The bound is 2,000,000 entries, or fewer when memory is short: the
# message names it and the printed entries are that many.
for args in "B1 --pedigree" "B41"; do
  # shellcheck disable=SC2086
  timeout 120 "$CLI" tree "$FILE" $args >"$WORK/out" 2>"$WORK/err"
  rc=$?
  if [[ $rc -ne 0 ]]; then
    echo "FAIL tree $args: exit status $rc, expected 0"
    failures=$((failures + 1))
  fi
  message=$(cat "$WORK/err")
  bound=$(sed -n 's/^message: The tree has more than \([0-9]*\) entries; it was cut at that size\.$/\1/p' "$WORK/err")
  if [[ -z "$bound" || "$message" != "message: The tree has more than $bound entries; it was cut at that size." ]]; then
    echo "FAIL tree $args: standard error"; cat "$WORK/err"
    failures=$((failures + 1))
  elif [[ $(wc -l <"$WORK/out") -ne $bound ]]; then
    echo "FAIL tree $args: $(wc -l <"$WORK/out") entries printed, expected $bound"
    failures=$((failures + 1))
  fi
  # The first line of the tree runs to its far end.
  expected=$([[ $args == B1* ]] && echo $'40\tB41\tBert Gen41' || echo $'40\tB1\tBert Gen1')
  if [[ "$(sed -n 41p "$WORK/out")" != "$expected" ]]; then
    echo "FAIL tree $args: entry 41 is $(sed -n 41p "$WORK/out")"
    failures=$((failures + 1))
  fi
done

check "relate up" 0 "$(lines 'Bert Gen41 [B41] is the' '-  38th Great-grandfather ' \
  'of Bert Gen1 [B1]')" "" -- relate "$FILE" B1 B41
check "relate down" 0 "$(lines 'Sara Gen1 [S1] is the' '-  38th Great-granddaughter ' \
  'of Sara Gen41 [S41]')" "" -- relate "$FILE" S41 S1
check "tree search" 0 "$(lines S1 S10 S11 S12 S13 S14 S15 S16 S17 S18 S19 S2 S20 S21 S22 S23 \
  S24 S25 S26 S27 S28 S29 S3 S30 S31 S32 S33 S34 S35 S36 S37 S38 S39 S4 S40 S41 S5 S6 S7 S8 S9)" \
  "" -- find "$FILE" Scope=Tree Gender=Female IncludeSpouses=true --root B41

[[ $failures -eq 0 ]] && echo "pedigree: all checks passed"
[[ $failures -eq 0 ]]
