#!/usr/bin/env bash
# Load benchmark: times "kinvex-cli load" on invented GEDCOM files of 10,000,
# 100,000 and 1,000,000 people and prints, per file: people, file size,
# wall seconds, peak resident memory and the ratio of peak memory to file size.
#
#   bench/run.sh BUILD_DIR [--summary]
#
# The files are written by BUILD_DIR/bench/kinvex-gen to /tmp/kinvex-bench-N.ged
# and kept between runs: a file is written again only when it is missing, its
# size differs from what the generator reported for it, or the generator
# writes other bytes now (a file without its notes is compared with what the
# generator writes, and kept when they agree). MB below means 2^20 bytes.
#
# The run ends with the targets: each figure of the performance goals beside
# its target. --summary measures only what that table needs.
#
#   KX_BENCH_RUNS          runs behind each median (default 3)
#   KX_BENCH_SIZES         the invented files' people (default "10000 100000
#                          1000000"); the last one is the targets' big file
#   KINVEX_BENCH_COPIES_SOURCE  the real file copied into a million-person
#                          file by kinvex-gen-copies (default examples/sample.ged)
#   KINVEX_BENCH_SMALL     the small file timed whole-process (default the
#                          corpus's Queen.ged beside the clone; skipped if missing)
#   KX_BENCH_SMALL_RUNS    its runs (default 20)
#   KX_BENCH_NEAR_ENTRIES  the size of the tree timed in every file for the
#                          targets of tree and relate (default 3000)

set -u

if [[ $# -lt 1 || $# -gt 2 || ( $# -eq 2 && "$2" != --summary ) ]]; then
  echo "usage: $0 BUILD_DIR [--summary]" >&2
  exit 2
fi
BUILD_DIR=$1
SUMMARY_ONLY=0
[[ $# -eq 2 ]] && SUMMARY_ONLY=1
ROOT=$(cd "$(dirname "$0")/.." && pwd)
GEN="$BUILD_DIR/bench/kinvex-gen"
COPIES_GEN="$BUILD_DIR/bench/kinvex-gen-copies"
CLI="$BUILD_DIR/cli/kinvex-cli"
SEED=42
read -ra SIZES <<<"${KX_BENCH_SIZES:-10000 100000 1000000}"
BIG_N=${SIZES[${#SIZES[@]} - 1]}
BIG=/tmp/kinvex-bench-$BIG_N.ged
COPIES_SOURCE=${KINVEX_BENCH_COPIES_SOURCE:-$ROOT/examples/sample.ged}
COPIES=/tmp/kinvex-bench-copies-$BIG_N.ged
SMALL=${KINVEX_BENCH_SMALL:-$ROOT/../shared/corpus/files/Queen.ged}
SMALL_RUNS=${KX_BENCH_SMALL_RUNS:-20}
NEAR_ENTRIES=${KX_BENCH_NEAR_ENTRIES:-3000}
RUNS=${KX_BENCH_RUNS:-3}
LOADAVG_START=$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo -)
# The window benchmarks get a runtime folder of their own: a window must not
# hand its file over to a copy of the program already running.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# The figures the targets table reads, filled as the sections measure them.
declare -A LOAD_WALLS LOAD_PEAKS TREE_S RELATE_S COUSINS_S NEAR_TREE_S NEAR_RELATE_S
GUI_OPEN=- GUI_PAUSE=- STATS_THREAD=- FIND_MS=- FIND_FOUND=- SMALL_MS=- SMALL_PEOPLE=-

if [[ ! -x "$GEN" ]]; then
  echo "kinvex-gen not found at $GEN; build it with: cmake --build $BUILD_DIR --target kinvex-gen" >&2
  exit 1
fi

# A generator's identity (its bytes): a changed generator may write
# different files, the same one built again in another tree does not.
gen_stamp() { cksum <"$1" | cut -d' ' -f1,2 | tr ' ' :; }

# commas 1000000 -> 1,000,000
commas() { sed ':a;s/\B[0-9]\{3\}\>/,&/;ta' <<<"$1"; }

# file_size FILE -> bytes (0 when missing)
file_size() { if [[ -f "$1" ]]; then stat -c '%s' "$1"; else echo 0; fi; }

# ensure_made FILE WANT COMPARE CMD...: makes FILE with CMD (whose last
# argument is the file to write, given here as FILE.part) unless FILE is
# there with the notes WANT and its size in FILE.info. With COMPARE 1 a FILE
# that is there without them is compared with what CMD writes to a pipe now
# and kept if they agree, so files shared by several trees are not written
# again under a reader's feet.
ensure_made() {
  local file=$1 info="$1.info" want=$2 compare=$3 figures
  shift 3
  local cmd=("$@")
  if [[ -f "$file" && -f "$info" ]]; then
    local head bytes
    head=$(sed -n 1p "$info")
    bytes=$(sed -n 2p "$info" | sed -n 's/.*bytes=\([0-9]*\).*/\1/p')
    if [[ "$head" == "$want" && "$bytes" == "$(file_size "$file")" ]]; then
      return 0
    fi
  fi
  if [[ -f "$file" && $compare -eq 1 ]]; then
    cmd[${#cmd[@]} - 1]=/dev/stdout
    if figures=$("${cmd[@]}" 2>"$info.part" | cmp -s - "$file" && cat "$info.part") &&
      [[ -n "$figures" ]]; then
      printf '%s\n%s\n' "$want" "$figures" >"$info"
      rm -f "$info.part"
      echo "kept $file: the generator writes the same bytes" >&2
      return 0
    fi
    rm -f "$info.part"
  fi
  cmd[${#cmd[@]} - 1]="$file.part"
  rm -f "$file" "$info"
  if ! figures=$("${cmd[@]}" 2>&1 >/dev/null); then
    echo "${cmd[0]##*/} failed for $file: $figures" >&2
    rm -f "$file.part"
    return 1
  fi
  mv "$file.part" "$file"
  printf '%s\n%s\n' "$want" "$figures" >"$info"
  echo "generated $file: $figures" >&2
}

# ensure_file N FILE: the invented file of N people.
ensure_file() {
  ensure_made "$2" "people=$1 seed=$SEED gen=$(gen_stamp "$GEN")" 1 "$GEN" "$1" "$SEED" "$2"
}

# ensure_copies N FILE: at least N people in copies of COPIES_SOURCE.
ensure_copies() {
  [[ -x "$COPIES_GEN" && -f "$COPIES_SOURCE" ]] || return 1
  ensure_made "$2" "people=$1 source=${COPIES_SOURCE##*/}:$(gen_stamp "$COPIES_SOURCE") gen=$(gen_stamp \
    "$COPIES_GEN")" 0 "$COPIES_GEN" "$COPIES_SOURCE" "$1" "$2"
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

# timed_load FILE LOG: one measured load; sets wall, peak_kb and rc, and
# keeps the figures of a good run for the targets.
timed_load() {
  read -r wall peak_kb rc < <(measure "$1" "$2")
  [[ "$rc" == 0 ]] || return 0
  LOAD_WALLS[$1]+=" $wall"
  LOAD_PEAKS[$1]+=" $peak_kb"
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# load_medians FILE -> "WALL_S PEAK_KB RUNS" over every good load of FILE so
# far, loading it again until there are RUNS of them; "- - 0" if none.
load_medians() {
  local file=$1 i walls peaks
  read -ra walls <<<"${LOAD_WALLS[$file]:-}"
  for ((i = ${#walls[@]}; i < RUNS; i++)); do
    timed_load "$file" /tmp/kinvex-bench-targets-load.log
  done
  read -ra walls <<<"${LOAD_WALLS[$file]:-}"
  read -ra peaks <<<"${LOAD_PEAKS[$file]:-}"
  if [[ ${#walls[@]} -eq 0 ]]; then
    echo "- - 0"
  else
    echo "$(median "${walls[@]}") $(median "${peaks[@]}") ${#walls[@]}"
  fi
}

have_load=0
load_available && have_load=1

# The targets need only the million-person files (and, for the trees, the
# smaller ones to exist).
LOAD_SIZES=("${SIZES[@]}")
[[ $SUMMARY_ONLY -eq 1 ]] && LOAD_SIZES=("$BIG_N")
if [[ $SUMMARY_ONLY -eq 1 ]]; then
  for n in "${SIZES[@]}"; do ensure_file "$n" "/tmp/kinvex-bench-$n.ged"; done
fi

printf '%-10s %9s %9s %9s %10s\n' people file_MB wall_s peak_MB peak/file
for n in "${LOAD_SIZES[@]}"; do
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
  timed_load "$file" "$log"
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

# Where the memory of the big load goes: the resident size after each step
# and what the model holds per person, by part (kinvex-cli load --memory).
if [[ $have_load -eq 1 && $SUMMARY_ONLY -eq 0 && -f "$BIG" ]]; then
  echo
  echo "memory of the load of $(commas "$BIG_N") people (kinvex-cli load --memory):"
  "$CLI" load --memory "$BIG" 2>&1 >/dev/null | grep -E '^(resident|peak resident|model) ' |
    sed 's/^/  /'
fi

# A million people made of copies of a real file (kinvex-gen-copies): its
# identifiers renamed per copy, its records as a real program wrote them.
# Same columns, medians of RUNS loads.
COPIES_PEOPLE=-
echo
if ! ensure_copies "$BIG_N" "$COPIES"; then
  echo "copies of $COPIES_SOURCE: file could not be generated"
else
  COPIES_PEOPLE=$(sed -n '2s/^people=\([0-9]*\).*/\1/p' "$COPIES.info")
  per_copy=$(sed -n '2s/.*people\/copy=\([0-9]*\).*/\1/p' "$COPIES.info")
  copies=$(sed -n '2s/.*copies=\([0-9]*\).*/\1/p' "$COPIES.info")
  echo "copies of ${COPIES_SOURCE##*/} ($per_copy people each, $copies copies):"
  printf '%-10s %9s %9s %9s %10s\n' people file_MB wall_s peak_MB peak/file
  if [[ $have_load -eq 1 ]]; then
    read -r wall peak_kb _ < <(load_medians "$COPIES")
    awk -v n="$COPIES_PEOPLE" -v wall="$wall" -v kb="$peak_kb" -v b="$(file_size "$COPIES")" 'BEGIN {
      if (wall == "-") { printf "%-10s %9.1f  kinvex-cli load failed\n", n, b / 1048576; exit }
      printf "%-10s %9.1f %9.2f %9.1f %10.2f\n", n, b / 1048576, wall, kb / 1024, kb * 1024 / b }'
  fi
fi

# The window's figures: open time, the longest the window went without
# handling events during the load, and one step to the next person; then
# the name list in the results view: rows, the time until they show, the
# slowest of a hundred page-downs and the jump to the end. Medians of
# KX_BENCH_RUNS opens.
GUI="$BUILD_DIR/bench/kinvex-gui-bench"
if [[ -x "$GUI" ]]; then
  echo
  printf '%-10s %7s %12s %8s %8s %8s %11s %7s\n' people open_s max_pause_ms step_ms \
    rows list_ms page_max_ms end_ms
  for n in "${LOAD_SIZES[@]}"; do
    file="/tmp/kinvex-bench-$n.ged"
    [[ -f "$file" ]] || continue
    # Medians of RUNS opens, each window with a runtime folder of its own so
    # that it cannot hand the file over to another copy.
    opens=() pauses=() steps=() lists=() pages=() ends=()
    for ((i = 0; i < RUNS; i++)); do
      runtime=$(mktemp -d)
      read -r open pause step rows list page end < <(QT_QPA_PLATFORM=offscreen \
        XDG_RUNTIME_DIR="$runtime" "$GUI" "$file" 2>/dev/null)
      rm -rf "$runtime"
      [[ -n "$open" ]] || continue
      opens+=("$open") pauses+=("$pause") steps+=("$step") lists+=("$list") pages+=("$page")
      ends+=("$end")
    done
    open=- pause=- step=- list=- page=- end=-
    if [[ ${#opens[@]} -gt 0 ]]; then
      open=$(median "${opens[@]}") pause=$(median "${pauses[@]}") step=$(median "${steps[@]}")
      list=$(median "${lists[@]}") page=$(median "${pages[@]}") end=$(median "${ends[@]}")
    fi
    if [[ $n == "$BIG_N" ]]; then
      GUI_OPEN=${open:--}
      GUI_PAUSE=${pause:--}
    fi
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
# and peak_MB are one plain run of the first "relate", load included. The
# same runs of "stats" time the statistics thread itself
# (kx::TStatsThread::Run, started by the load), printed below the table.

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

# stats_time CMD... -> "THREAD_S VERB_S": in one run of "stats", the
# statistics thread's run and then the verb's own time.
stats_time() {
  command -v gdb >/dev/null 2>&1 || { echo "- -"; return; }
  gdb -q -batch -nx -ex 'set pagination off' -ex 'break kx::TStatsThread::Run' -ex run \
    -ex 'python import time; t0 = time.monotonic()' -ex finish \
    -ex 'python print("thread-seconds %.4f" % (time.monotonic() - t0))' -ex 'delete' \
    -ex 'break kx::RunStatsVerb' -ex continue -ex 'python import time; t0 = time.monotonic()' \
    -ex finish -ex 'python print("verb-seconds %.4f" % (time.monotonic() - t0))' \
    --args "$@" 2>/dev/null |
    awk '/hit Breakpoint 1,/ { hit1 = 1 } /hit Breakpoint 2,/ { hit2 = 1 }
         hit1 && /^thread-seconds / && thread == "" { thread = $2 }
         hit2 && /^verb-seconds / && verb == "" { verb = $2 }
         END { print (thread == "" ? "-" : thread), (verb == "" ? "-" : verb) }'
}

# own_stats_times CMD... -> "THREAD_S VERB_S", medians of RUNS runs.
own_stats_times() {
  local i t v threads=() verbs=()
  for ((i = 0; i < RUNS; i++)); do
    read -r t v < <(stats_time "$@")
    [[ "$t" == "-" || "$v" == "-" ]] && { echo "- -"; return; }
    threads+=("$t")
    verbs+=("$v")
  done
  echo "$(median "${threads[@]}") $(median "${verbs[@]}")"
}

# largest_tree FILE [NEAR] -> "ID ENTRIES NEAR_ID NEAR_ENTRIES": the person
# whose descendant tree list is the longest, and the one whose list is
# closest to NEAR entries (default 3,000). A tree list holds one entry per
# path from its root, and a child's ID is always above his parents' in these
# files, so the entries are counted from the highest ID down.
largest_tree() {
  grep -E '^0 @F[0-9]+@ FAM|^1 (HUSB|WIFE|CHIL) ' "$1" | awk -v near="${2:-3000}" '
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
        gap = s > near ? s - near : near - s
        if (nearRoot == "" || gap < nearGap) { nearGap = gap; nearRoot = p; nearSize = s }
      }
      print "I" root, best, "I" nearRoot, nearSize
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
nears=()
threads=()
for n in "${SIZES[@]}"; do
  file="/tmp/kinvex-bench-$n.ged"
  [[ -f "$file" && -x "$CLI" ]] || continue
  out="/tmp/kinvex-bench-$n"
  read -r root _ near near_entries < <(largest_tree "$file" "$NEAR_ENTRIES")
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
  stats="-"
  thread="-"
  if [[ $SUMMARY_ONLY -eq 0 || $n == "$BIG_N" ]]; then
    read -r thread stats < <(own_stats_times "$CLI" stats "$file")
  fi
  threads+=("$n: $thread s")
  TREE_S[$n]=$tree
  RELATE_S[$n]=$line
  COUSINS_S[$n]=$cousins
  [[ $n == "$BIG_N" ]] && STATS_THREAD=$thread
  # The largest tree grows with the file; a tree of the same size in every
  # file shows whether the verbs' own cost does.
  if "$CLI" tree "$file" "$near" >"$out.near-tree.txt" 2>/dev/null; then
    read -r _ near_deep _ < <(deepest_pairs "$out.near-tree.txt")
    NEAR_TREE_S[$n]=$(own_time kx::RunTreeVerb "$CLI" tree "$file" "$near")
    NEAR_RELATE_S[$n]=$(own_time kx::RunRelateVerb "$CLI" relate "$file" "$near" "$near_deep")
    nears+=("$n: $near, $(commas "$near_entries") entries, tree ${NEAR_TREE_S[$n]} s, relate to $near_deep ${NEAR_RELATE_S[$n]} s")
  fi
  wall="-"
  peak="-"
  if [[ -x /usr/bin/time && $SUMMARY_ONLY -eq 0 ]]; then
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
if [[ ${#nears[@]} -gt 0 ]]; then
  echo "trees of about $(commas "$NEAR_ENTRIES") entries (gdb medians of $RUNS):"
  printf '  %s\n' "${nears[@]}"
fi
if [[ ${#threads[@]} -gt 0 ]]; then
  printf -v joined '%s, ' "${threads[@]}"
  echo "statistics thread (kx::TStatsThread::Run, medians of $RUNS): ${joined%, }"
fi

# A root with the whole file below him.
if [[ $have_load -eq 1 && $SUMMARY_ONLY -eq 0 ]]; then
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
if [[ -x "$CHARTS" && $SUMMARY_ONLY -eq 0 ]]; then
  echo
  "$CHARTS" "$(( RUNS > 7 ? RUNS : 7 ))"
fi
# The same charts painted as the chart window paints them.
PAINT="$BUILD_DIR/bench/kinvex-chart-paint-bench"
if [[ -x "$PAINT" && $SUMMARY_ONLY -eq 0 ]]; then
  echo
  QT_QPA_PLATFORM=offscreen "$PAINT" "$(( RUNS > 7 ? RUNS : 7 ))"
fi

# Find People on the largest file: a wildcard last name and a birth-year
# range; the search's own time (kinvex-cli find --time), not the load.
if [[ $have_load -eq 1 && -f "$BIG" ]]; then
  echo
  found=$("$CLI" find "$BIG" LastName='smi*' BirthYear=1850 BirthYear2=1860 \
    BirthYearType=Between --time 2>/tmp/kinvex-bench-find.time | wc -l)
  echo "find LastName=smi* born 1850-1860 on $(commas "$BIG_N") people: $found found, $(tail -n 1 /tmp/kinvex-bench-find.time)"
  FIND_FOUND=$found
  FIND_MS=$(sed -n 's/^search: \([0-9.]*\) ms$/\1/p' /tmp/kinvex-bench-find.time | tail -n 1)
  FIND_MS=${FIND_MS:--}
fi

# The data check on the largest file: its own time (kx::RunCheckVerb under
# gdb, median of KX_BENCH_RUNS runs) beside the load of the same file, which
# it should not exceed; then the check of a 41-generation collapsed pedigree,
# load included.
if [[ $have_load -eq 1 && -f "$BIG" && $SUMMARY_ONLY -eq 0 ]]; then
  echo
  big=$BIG
  problems=$("$CLI" check "$big" 2>/dev/null | wc -l)
  check_s=$(own_time kx::RunCheckVerb "$CLI" check "$big")
  loads=()
  for ((i = 0; i < RUNS; i++)); do
    timed_load "$big" /tmp/kinvex-bench-check-load.log
    loads+=("$wall")
  done
  echo "check on $(commas "$BIG_N") people: $problems problems, check ${check_s} s, load $(median "${loads[@]}") s" \
    "(medians of $RUNS)"
  bash "$(dirname "$0")/collapsed-pedigree.sh" "$BUILD_DIR" 41 | grep -E '^(41 gen|check|chart)'
fi

# A small real file, whole process (start-up, load, statistics, exit): the
# median of SMALL_RUNS runs after two that warm the caches, timed with the
# shell's microsecond clock.
if [[ $have_load -eq 1 && -f "$SMALL" ]]; then
  echo
  SMALL_PEOPLE=$("$CLI" load "$SMALL" 2>/dev/null | sed -n 's/^individuals: //p')
  "$CLI" load "$SMALL" >/dev/null 2>&1
  small_times=()
  for ((i = 0; i < SMALL_RUNS; i++)); do
    t0=${EPOCHREALTIME/[.,]/}
    "$CLI" load "$SMALL" >/dev/null 2>&1
    t1=${EPOCHREALTIME/[.,]/}
    small_times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) / 1000 }')")
  done
  SMALL_MS=$(median "${small_times[@]}")
  echo "whole-process load of ${SMALL##*/} (${SMALL_PEOPLE:-?} people): $SMALL_MS ms" \
    "(median of $SMALL_RUNS, min $(printf '%s\n' "${small_times[@]}" | sort -g | head -n 1) ms)"
fi

# The targets: each goal beside today's figure. Loads are medians of every
# run above (at least RUNS); the window's medians of RUNS opens; tree and relate
# the gdb medians above, their growth the ratio of the million-person time
# to the 10,000-person one.
# met VALUE LIMIT -> yes, no, or - for a missing figure
met() { awk -v v="$1" -v l="$2" 'BEGIN { if (v == "-" || v == "" || l == "-" || l == "") print "-";
  else print (v + 0 <= l + 0 ? "yes" : "no") }'; }
both() { if [[ $1 == yes && $2 == yes ]]; then echo yes; elif [[ $1 == - || $2 == - ]]; then echo -;
  else echo no; fi; }
row() { printf '%-58s %-32s %-26s %s\n' "$@"; }

# load_row LABEL FILE -> the load's row; sets big_wall for the window's target.
load_row() {
  local label=$1 file=$2 wall peak_kb n bytes ratio
  if [[ $have_load -eq 0 || ! -f "$file" ]]; then
    row "$label" "-" "<= 2.0 s, peak <= 2 x file" "-"
    return
  fi
  read -r wall peak_kb n < <(load_medians "$file")
  bytes=$(file_size "$file")
  ratio=-
  [[ "$peak_kb" != "-" ]] && ratio=$(awk -v k="$peak_kb" -v b="$bytes" 'BEGIN { printf "%.2f", k * 1024 / b }')
  [[ "$file" == "$BIG" ]] && big_wall=$wall
  row "$label" "$wall s, peak $ratio x ($n runs)" "<= 2.0 s, peak <= 2 x file" \
    "$(both "$(met "$wall" 2.0)" "$(met "$ratio" 2)")"
}

# growth_row LABEL SECONDS... -> the times at each size (smallest first) and
# the ratio of the last to the first.
growth_row() {
  local label=$1 ratio=-
  shift
  local small=${1:--} big=${!#:--}
  if [[ "$small" != "-" && "$big" != "-" ]]; then
    ratio=$(awk -v a="$small" -v b="$big" 'BEGIN { if (a > 0) printf "%.1f", b / a; else print "-" }')
  fi
  row "$label" "$(IFS=/; echo "$*") s, x$ratio" "1M / 10k <= 2" "$(met "$ratio" 2)"
}
# sized tree|relate|cousins -> that figure at each size, one a line.
sized() {
  local n
  case $1 in
    tree) for n in "${SIZES[@]}"; do echo "${TREE_S[$n]:--}"; done ;;
    relate) for n in "${SIZES[@]}"; do echo "${RELATE_S[$n]:--}"; done ;;
    cousins) for n in "${SIZES[@]}"; do echo "${COUSINS_S[$n]:--}"; done ;;
    near-tree) for n in "${SIZES[@]}"; do echo "${NEAR_TREE_S[$n]:--}"; done ;;
    near-relate) for n in "${SIZES[@]}"; do echo "${NEAR_RELATE_S[$n]:--}"; done ;;
  esac
}

big_wall=-
echo
echo "Targets (medians; load average $LOADAVG_START at the start," \
  "$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo -) now)"
row what measured target met?
load_row "load, $(commas "$BIG_N") people (kinvex-gen, $(awk -v b="$(file_size "$BIG")" \
  'BEGIN { printf "%.0f", b / 1048576 }') MB)" "$BIG"
if [[ -f "$COPIES" ]]; then
  load_row "load, $(commas "$COPIES_PEOPLE") people (copies of ${COPIES_SOURCE##*/}, $(awk \
    -v b="$(file_size "$COPIES")" 'BEGIN { printf "%.0f", b / 1048576 }') MB)" "$COPIES"
else
  row "load, copies of ${COPIES_SOURCE##*/}" "- (no file)" "<= 2.0 s, peak <= 2 x file" "-"
fi
if [[ "$SMALL_MS" != "-" ]]; then
  row "whole-process load, ${SMALL##*/} ($(commas "$SMALL_PEOPLE") people, $(awk \
    -v b="$(file_size "$SMALL")" 'BEGIN { printf "%.1f", b / 1048576 }') MB)" \
    "$SMALL_MS ms ($SMALL_RUNS runs)" "<= 20 ms" "$(met "$SMALL_MS" 20)"
else
  row "whole-process load, small file" "- (no $SMALL; set KINVEX_BENCH_SMALL)" "<= 20 ms" "-"
fi
open_limit=-
[[ "$big_wall" != "-" ]] && open_limit=$(awk -v w="$big_wall" 'BEGIN { printf "%.2f", w + 0.3 }')
row "window, $(commas "$BIG_N") people: first person shown" "${GUI_OPEN} s" \
  "<= load + 0.3 s = $open_limit s" "$(met "$GUI_OPEN" "$open_limit")"
row "window, $(commas "$BIG_N") people: longest pause" "${GUI_PAUSE} ms" "<= 100 ms" \
  "$(met "$GUI_PAUSE" 100)"
row "statistics thread, $(commas "$BIG_N") people" "${STATS_THREAD} s" "<= 1 s" \
  "$(met "$STATS_THREAD" 1)"
row "Find People smi* born 1850-1860, $(commas "$BIG_N") people" "${FIND_MS} ms ($FIND_FOUND found)" \
  "<= 100 ms" "$(met "$FIND_MS" 100)"
mapfile -t figures < <(sized near-tree)
growth_row "tree, $(commas "$NEAR_ENTRIES")-entry tree, 10k/100k/1M people" "${figures[@]}"
mapfile -t figures < <(sized near-relate)
growth_row "relate, its root to a deepest descendant, 10k/100k/1M" "${figures[@]}"
mapfile -t figures < <(sized cousins)
growth_row "relate, two distant cousins, 10k/100k/1M" "${figures[@]}"
# The largest tree is no target: it has more entries the bigger the file.
mapfile -t figures < <(sized tree)
row "tree, largest tree, 10k/100k/1M people" "$(IFS=/; echo "${figures[*]}") s" \
  "(grows with the tree)" "-"
