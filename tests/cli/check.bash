# Shared by the kinvex-cli test scripts (sourced, not run by ctest): a
# scratch folder, the failure count and check().

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

# check NAME EXPECTED_STATUS EXPECTED_STDOUT EXPECTED_STDERR -- ARGS...
# ("*" as EXPECTED_STDERR: anything)
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 5
  "$CLI" "$@" >"$WORK/out" 2>"$WORK/err"
  local rc=$?
  if [[ $rc -ne $status ]]; then
    echo "FAIL $name: exit status $rc, expected $status"
    failures=$((failures + 1))
  fi
  if [[ "$(cat "$WORK/out")" != "$out" ]]; then
    echo "FAIL $name: standard output"; diff <(echo "$out") "$WORK/out"
    failures=$((failures + 1))
  fi
  if [[ "$err" != "*" && "$(cat "$WORK/err")" != "$err" ]]; then
    echo "FAIL $name: standard error"; diff <(echo "$err") "$WORK/err"
    failures=$((failures + 1))
  fi
}
