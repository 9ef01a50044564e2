#!/usr/bin/env bash
# The verbs that write an output take --living (the split is checked with
# its tags in the privacy tests): with "private" and
# "exclude" no file it writes holds the fixture's living people's birth
# dates, places or notes; with "include" they are there; a wrong word is
# refused.
#
#   living.sh KINVEX_CLI SOURCE_DIR
set -u
CLI=$1
SOURCE_DIR=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
FAIL=0
SECRETS='12 MAR 1980|Springfield|Quincy|3 JUN 1982|Toronto|14 FEB 2010|Lyon|Paris'

for living in private exclude include; do
  DIR="$WORK/$living"
  mkdir -p "$DIR"
  cp "$SOURCE_DIR/tests/data/privacy/living.ged" "$DIR/"
  GED="$DIR/living.ged"
  "$CLI" export "$GED" --living "$living" >/dev/null || { echo "export $living failed"; FAIL=1; }
  for kind in names individual; do
    "$CLI" report "$kind" "$GED" --person I8 --living "$living" >/dev/null ||
      { echo "report $kind $living failed"; FAIL=1; }
  done
  "$CLI" export-results "$GED" names --living "$living" --out "$DIR/results.csv" >/dev/null ||
    { echo "export-results $living failed"; FAIL=1; }
  "$CLI" treepad "$GED" --notes --living "$living" --out "$DIR" >/dev/null || { echo "treepad $living failed"; FAIL=1; }
  hits=$(grep -lE "$SECRETS" "$DIR"/* | grep -v '/living.ged$')
  if [ "$living" = include ]; then
    [ -n "$hits" ] || { echo "include: the living people's facts are missing"; FAIL=1; }
  elif [ -n "$hits" ]; then
    echo "$living: living people's facts in: $hits"
    FAIL=1
  fi
done

if "$CLI" report names "$WORK/private/living.ged" --living maybe >/dev/null 2>&1; then
  echo "--living maybe was accepted"
  FAIL=1
fi
exit $FAIL
