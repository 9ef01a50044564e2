#!/usr/bin/env bash
# Load benchmark: times "kinvex-cli load" on invented GEDCOM files of 10,000,
# 100,000 and 1,000,000 people and prints, per file: people, file size,
# wall seconds, peak resident memory and the ratio of peak memory to file size.
#
#   bench/run.sh BUILD_DIR
#
# The files are written by BUILD_DIR/bench/kinvex-gen to /tmp/kinvex-bench-N.ged
# and kept between runs: a file is written again only when it is missing, its
# size differs from what the generator reported for it, or the generator was
# rebuilt. MB below means 2^20 bytes.

set -u

if [[ $# -ne 1 ]]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
BUILD_DIR=$1
GEN="$BUILD_DIR/bench/kinvex-gen"
CLI="$BUILD_DIR/cli/kinvex-cli"
SEED=42
SIZES=(10000 100000 1000000)

if [[ ! -x "$GEN" ]]; then
  echo "kinvex-gen not found at $GEN; build it with: cmake --build $BUILD_DIR --target kinvex-gen" >&2
  exit 1
fi

# The generator's identity: a rebuilt generator may write different files.
gen_stamp() { stat -L -c '%s:%Y' "$GEN"; }

# file_size FILE -> bytes (0 when missing)
file_size() { if [[ -f "$1" ]]; then stat -c '%s' "$1"; else echo 0; fi; }

# ensure_file N FILE: generates FILE unless an up-to-date copy is there.
ensure_file() {
  local n=$1 file=$2 info="$2.info" want
  want="people=$n seed=$SEED gen=$(gen_stamp)"
  if [[ -f "$file" && -f "$info" ]]; then
    local head bytes
    head=$(sed -n 1p "$info")
    bytes=$(sed -n 2p "$info" | sed -n 's/.*bytes=\([0-9]*\).*/\1/p')
    if [[ "$head" == "$want" && "$bytes" == "$(file_size "$file")" ]]; then
      return 0
    fi
  fi
  rm -f "$file" "$info"
  local figures
  if ! figures=$("$GEN" "$n" "$SEED" "$file.part" 2>&1 >/dev/null); then
    echo "kinvex-gen failed for $n people: $figures" >&2
    rm -f "$file.part"
    return 1
  fi
  mv "$file.part" "$file"
  printf '%s\n%s\n' "$want" "$figures" >"$info"
  echo "generated $file: $figures" >&2
}

load_available() {
  [[ -x "$CLI" ]] || return 1
  "$CLI" --help 2>/dev/null | grep -Eq '^[[:space:]]+load([[:space:]]|,|$)'
}

# measure FILE LOG -> prints "WALL_SECONDS PEAK_KB EXIT_CODE"; PEAK_KB is
# "-" when no method to read it is available.
measure() {
  local file=$1 log=$2
  if [[ -x /usr/bin/time ]]; then
    local tf rc
    tf=$(mktemp)
    /usr/bin/time -f '%e %M' -o "$tf" "$CLI" load "$file" >"$log" 2>&1
    rc=$?
    # On failure GNU time puts "Command exited with non-zero status N" first.
    echo "$(tail -n 1 "$tf") $rc"
    rm -f "$tf"
  elif command -v python3 >/dev/null 2>&1; then
    python3 - "$log" "$CLI" load "$file" <<'PY'
import resource, subprocess, sys, time
log, cmd = sys.argv[1], sys.argv[2:]
start = time.monotonic()
with open(log, "wb") as out:
    rc = subprocess.call(cmd, stdout=out, stderr=subprocess.STDOUT)
wall = time.monotonic() - start
# ru_maxrss is in KB on Linux; the only child waited for is the load.
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
print(f"{wall:.2f} {peak} {rc}")
PY
  else
    local TIMEFORMAT=%R wall rc
    { time "$CLI" load "$file" >"$log" 2>&1; } 2>"$log.time"
    rc=$?
    wall=$(tail -n 1 "$log.time")
    rm -f "$log.time"
    echo "$wall - $rc"
  fi
}

have_load=0
load_available && have_load=1

printf '%-10s %9s %9s %9s %10s\n' people file_MB wall_s peak_MB peak/file
for n in "${SIZES[@]}"; do
  file="/tmp/kinvex-bench-$n.ged"
  if ! ensure_file "$n" "$file"; then
    printf '%-10s %9s  %s\n' "$n" "-" "file could not be generated"
    continue
  fi
  bytes=$(file_size "$file")
  mb=$(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1048576 }')
  if [[ $have_load -eq 0 ]]; then
    printf '%-10s %9s  %s\n' "$n" "$mb" "kinvex-cli load not available"
    continue
  fi
  log="/tmp/kinvex-bench-$n.load.log"
  read -r wall peak_kb rc < <(measure "$file" "$log")
  if [[ "$rc" != 0 ]]; then
    printf '%-10s %9s  %s\n' "$n" "$mb" "kinvex-cli load failed (exit $rc), see $log"
    continue
  fi
  if [[ "$peak_kb" == "-" ]]; then
    awk -v n="$n" -v mb="$mb" -v wall="$wall" 'BEGIN {
      printf "%-10s %9s %9.2f %9s %10s\n", n, mb, wall, "-", "-" }'
  else
    awk -v n="$n" -v mb="$mb" -v wall="$wall" -v kb="$peak_kb" -v b="$bytes" 'BEGIN {
      printf "%-10s %9s %9.2f %9.1f %10.2f\n", n, mb, wall, kb / 1024, kb * 1024 / b }'
  fi
done

# The window's figures: open time, the longest the window went without
# handling events during the load, and one step to the next person.
GUI="$BUILD_DIR/bench/kinvex-gui-bench"
if [[ -x "$GUI" ]]; then
  echo
  printf '%-10s %9s %13s %11s\n' people open_s max_pause_ms step_ms
  for n in "${SIZES[@]}"; do
    file="/tmp/kinvex-bench-$n.ged"
    [[ -f "$file" ]] || continue
    read -r open pause step < <(QT_QPA_PLATFORM=offscreen "$GUI" "$file" 2>/dev/null)
    printf '%-10s %9s %13s %11s\n' "$n" "${open:--}" "${pause:--}" "${step:--}"
  done
fi
