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
# handling events during the load, and one step to the next person; then
# the name list in the results view: rows, the time until they show, the
# slowest of a hundred page-downs and the jump to the end.
GUI="$BUILD_DIR/bench/kinvex-gui-bench"
if [[ -x "$GUI" ]]; then
  echo
  printf '%-10s %7s %12s %8s %8s %8s %11s %7s\n' people open_s max_pause_ms step_ms \
    rows list_ms page_max_ms end_ms
  for n in "${SIZES[@]}"; do
    file="/tmp/kinvex-bench-$n.ged"
    [[ -f "$file" ]] || continue
    read -r open pause step rows list page end < <(QT_QPA_PLATFORM=offscreen "$GUI" "$file" 2>/dev/null)
    printf '%-10s %7s %12s %8s %8s %8s %11s %7s\n' "$n" "${open:--}" "${pause:--}" "${step:--}" \
      "${rows:--}" "${list:--}" "${page:--}" "${end:--}"
  done
fi

# Trees, relationships and statistics: "kinvex-cli tree" of the root with
# the largest descendant tree of the file (the generator starts one founder
# per 400 people and marries in spouses from outside, so no root has the
# whole file below him; the largest tree is the heaviest one there is),
# "relate" between that root and a descendant of his deepest generation and
# between the two most distant cousins of that generation, and "stats"
# (whose thread walks the tree of every root of the file).
#
# Every command loads the file first, and the load varies by more than these
# commands take, so their own time is taken under gdb: from the entry of the
# verb's function (RunTreeVerb, RunRelateVerb, RunStatsVerb) to its return,
# the result written. The figures are medians of KX_BENCH_RUNS runs (default
# 3); "-" without gdb (with Python) or a kinvex-cli without symbols. wall_s
# and peak_MB are one plain run of the first "relate", load included.
RUNS=${KX_BENCH_RUNS:-3}

# verb_time FUNCTION CMD... -> the seconds spent in FUNCTION in one run.
verb_time() {
  local symbol=$1
  shift
  command -v gdb >/dev/null 2>&1 || { echo "-"; return; }
  gdb -q -batch -nx -ex 'set pagination off' -ex "break $symbol" -ex run \
    -ex 'python import time; t0 = time.monotonic()' -ex finish \
    -ex 'python print("verb-seconds %.4f" % (time.monotonic() - t0))' --args "$@" 2>/dev/null |
    awk '/hit Breakpoint 1,/ { hit = 1 }
         hit && /^verb-seconds / { print $2; found = 1 }
         END { if (!found) print "-" }'
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# own_time FUNCTION CMD... -> the median of RUNS runs, "-" if any failed.
own_time() {
  local i t times=()
  for ((i = 0; i < RUNS; i++)); do
    t=$(verb_time "$@")
    [[ "$t" == "-" ]] && { echo "-"; return; }
    times+=("$t")
  done
  median "${times[@]}"
}

# largest_tree FILE -> "ID ENTRIES": the person whose descendant tree list is
# the longest. A tree list holds one entry per path from its root, and a
# child's ID is always above his parents' in these files, so the entries
# are counted from the highest ID down.
largest_tree() {
  grep -E '^0 @F[0-9]+@ FAM|^1 (HUSB|WIFE|CHIL) ' "$1" | awk '
    /^0 / { fam = $2; next }
    { id = $3; gsub(/[@I]/, "", id); if (id + 0 > max) max = id + 0 }
    $2 == "HUSB" || $2 == "WIFE" { parents[fam] = parents[fam] " " id; next }
    $2 == "CHIL" { children[fam] = children[fam] " " id }
    END {
      for (fam in parents) {
        n = split(parents[fam], ps, " ")
        for (i = 1; i <= n; i++) kids[ps[i]] = kids[ps[i]] children[fam]
      }
      for (p = max; p >= 1; p--) {
        s = 1
        if (p in kids) { n = split(kids[p], cs, " "); for (i = 1; i <= n; i++) s += paths[cs[i]] }
        paths[p] = s
        if (s > best) { best = s; root = p }
      }
      print "I" root, best
    }'
}

# deepest_pairs TREE_OUTPUT -> "DEPTH DEEP COUSIN1 COUSIN2": the first entry
# of the deepest level, and the two entries of that level whose lines part
# nearest the root (COUSIN2 is "-" when there are no such two people).
deepest_pairs() {
  awk -F'\t' '
    { level[NR] = $1; id[NR] = $2; if ($1 > depth) depth = $1 }
    END {
      part = depth + 1
      for (r = 1; r <= NR; r++) {
        path[level[r]] = id[r]
        if (level[r] != depth) continue
        if (first == "") { first = id[r]; for (l = 0; l <= depth; l++) firstPath[l] = path[l]; continue }
        for (l = 0; l <= depth && path[l] == firstPath[l]; l++) {}
        if (l < part && id[r] != first) { part = l; other = id[r] }
      }
      print depth, first, first, (other == "" ? "-" : other)
    }' "$1"
}

# relation OUTPUT -> the first relation line, without its "(via ...)".
relation() {
  sed -n 2p "$1" | sed -e 's/^- *//' -e 's/ *(via .*//' -e 's/ *$//'
}

echo
printf '%-10s %8s %6s %8s %9s %10s %8s %7s %8s\n' people entries depth tree_s relate_s \
  cousins_s stats_s wall_s peak_MB
pairs=()
for n in "${SIZES[@]}"; do
  file="/tmp/kinvex-bench-$n.ged"
  [[ -f "$file" && -x "$CLI" ]] || continue
  out="/tmp/kinvex-bench-$n"
  read -r root _ < <(largest_tree "$file")
  if ! "$CLI" tree "$file" "$root" >"$out.tree.txt" 2>/dev/null; then
    printf '%-10s  %s\n' "$n" "kinvex-cli tree failed"
    continue
  fi
  entries=$(wc -l <"$out.tree.txt")
  read -r depth deep c1 c2 < <(deepest_pairs "$out.tree.txt")
  "$CLI" relate "$file" "$root" "$deep" >"$out.relate.txt" 2>/dev/null
  [[ "$c2" != "-" ]] && "$CLI" relate "$file" "$c1" "$c2" >"$out.cousins.txt" 2>/dev/null
  tree=$(own_time kx::RunTreeVerb "$CLI" tree "$file" "$root")
  line=$(own_time kx::RunRelateVerb "$CLI" relate "$file" "$root" "$deep")
  cousins="-"
  [[ "$c2" != "-" ]] && cousins=$(own_time kx::RunRelateVerb "$CLI" relate "$file" "$c1" "$c2")
  stats=$(own_time kx::RunStatsVerb "$CLI" stats "$file")
  wall="-"
  peak="-"
  if [[ -x /usr/bin/time ]]; then
    tf=$(mktemp)
    /usr/bin/time -f '%e %M' -o "$tf" "$CLI" relate "$file" "$root" "$deep" >/dev/null 2>&1
    read -r wall peak_kb < <(tail -n 1 "$tf")
    peak=$(awk -v k="$peak_kb" 'BEGIN { printf "%.0f", k / 1024 }')
    rm -f "$tf"
  fi
  printf '%-10s %8s %6s %8s %9s %10s %8s %7s %8s\n' "$n" "$entries" "$depth" "$tree" "$line" \
    "$cousins" "$stats" "$wall" "$peak"
  pair="$n: tree of $root; $deep is the $(relation "$out.relate.txt") of $root"
  [[ "$c2" != "-" ]] && pair+="; $c2 is the $(relation "$out.cousins.txt") of $c1"
  pairs+=("$pair")
done
if [[ ${#pairs[@]} -gt 0 ]]; then
  printf '%s\n' "${pairs[@]}"
fi

# A root with the whole file below him.
if [[ $have_load -eq 1 ]]; then
  echo
  bash "$(dirname "$0")/whole-tree.sh" "$BUILD_DIR" 1000000
  # The same tree in tree 1 of the window: shown, the longest pause while it
  # is built, Expand All, Select All, Hilite of the deepest person, Collapse
  # All (milliseconds, each step repainted).
  TREE="$BUILD_DIR/bench/kinvex-tree-bench"
  if [[ -x "$TREE" && -f /tmp/kinvex-bench-wholetree-1000000.ged ]]; then
    printf '%-9s %8s %13s %13s %13s %9s %15s\n' nodes root_ms root_pause_ms expand_all_ms \
      select_all_ms hilite_ms collapse_all_ms
    for ((i = 0; i < RUNS; i++)); do
      read -r nodes root pause expand select hilite collapse < <(QT_QPA_PLATFORM=offscreen \
        "$TREE" /tmp/kinvex-bench-wholetree-1000000.ged I1 2>/dev/null)
      printf '%-9s %8s %13s %13s %13s %9s %15s\n' "${nodes:--}" "${root:--}" "${pause:--}" \
        "${expand:--}" "${select:--}" "${hilite:--}" "${collapse:--}"
    done
  fi
fi

# Charts: layout and SVG of a ten-generation fan (1,023 sectors), a
# descendant chart of 10,000 people and the 41-generation collapsed
# pedigree, on families made in memory (medians of KX_BENCH_RUNS runs).
CHARTS="$BUILD_DIR/bench/kinvex-chart-bench"
if [[ -x "$CHARTS" ]]; then
  echo
  "$CHARTS" "$(( RUNS > 7 ? RUNS : 7 ))"
fi
# The same charts painted as the chart window paints them.
PAINT="$BUILD_DIR/bench/kinvex-chart-paint-bench"
if [[ -x "$PAINT" ]]; then
  echo
  QT_QPA_PLATFORM=offscreen "$PAINT" "$(( RUNS > 7 ? RUNS : 7 ))"
fi

# Find People on the largest file: a wildcard last name and a birth-year
# range; the search's own time (kinvex-cli find --time), not the load.
if [[ $have_load -eq 1 && -f /tmp/kinvex-bench-1000000.ged ]]; then
  echo
  found=$("$CLI" find /tmp/kinvex-bench-1000000.ged LastName='smi*' BirthYear=1850 BirthYear2=1860 \
    BirthYearType=Between --time 2>/tmp/kinvex-bench-find.time | wc -l)
  echo "find LastName=smi* born 1850-1860 on 1,000,000 people: $found found, $(tail -n 1 /tmp/kinvex-bench-find.time)"
fi

# The data check on the largest file: its own time (kx::RunCheckVerb under
# gdb, median of KX_BENCH_RUNS runs) beside the load of the same file, which
# it should not exceed; then the check of a 41-generation collapsed pedigree,
# load included.
if [[ $have_load -eq 1 && -f /tmp/kinvex-bench-1000000.ged ]]; then
  echo
  big=/tmp/kinvex-bench-1000000.ged
  problems=$("$CLI" check "$big" 2>/dev/null | wc -l)
  check_s=$(own_time kx::RunCheckVerb "$CLI" check "$big")
  loads=()
  for ((i = 0; i < RUNS; i++)); do
    read -r wall _ _ < <(measure "$big" /tmp/kinvex-bench-check-load.log)
    loads+=("$wall")
  done
  echo "check on 1,000,000 people: $problems problems, check ${check_s} s, load $(median "${loads[@]}") s" \
    "(medians of $RUNS)"
  bash "$(dirname "$0")/collapsed-pedigree.sh" "$BUILD_DIR" 41 | grep -E '^(41 gen|check|chart)'
fi
