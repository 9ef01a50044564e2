#!/usr/bin/env bash
# Loads every file of the shared corpus of real GEDCOM files (kept beside the
# project, not in it) with "kinvex-cli load": none may crash or hang, a
# refusal must carry the message its cause calls for, and every accepted file
# must load as many people and families as it has level-0 INDI and FAM
# records with distinct identifiers (letter case ignored).
#
#   corpus.sh KINVEX_CLI SOURCE_DIR
#
# The record counts come from the file itself, cut into lines the way the
# reader does (CR, LF, CR LF or LF CR; a UTF-8 byte-order mark dropped; a
# Ctrl-Z ends the file). Records without an identifier are not loaded, nor
# records that would replace the placeholders "0". A file in UTF-16 or UTF-32
# (told by its byte-order mark or the zero bytes around its first character)
# is counted in its UTF-8 form, as the reader reads it.

set -u
CLI=$1
SOURCE_DIR=$2
CORPUS="$SOURCE_DIR/../shared/corpus/files"
if [[ ! -d "$CORPUS" ]]; then
  echo "corpus absent, skipped"
  exit 0
fi

export LC_ALL=C
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Prints: first-line-is-header invalid-level non-blank-lines people families
read -r -d '' COUNT_RECORDS <<'AWK'
BEGIN { RS = "[\r\n]+"; header = 0; badLevel = 0; lines = 0 }
function trim(s) { gsub(/^[\001- ]+|[\001- ]+$/, "", s); return s }
{
  line = $0
  if (NR == 1) sub(/^\357\273\277/, "", line)
  ended = index(line, "\032")
  if (ended) line = substr(line, 1, ended - 1)
  if (NR == 1) header = (trim(line) == "0 HEAD")
  if (trim(line) != "") {
    ++lines
    if (line !~ /^[0-9]/ || line ~ /^[0-9][0-9][0-9]/) badLevel = 1
    else if (line ~ /^00?([^0-9]|$)/) record(line)
  }
  if (ended) exit
}
function record(line,   rest, shut, id, after, tag) {
  rest = line
  sub(/^00?[ \t]*/, "", rest)
  if (substr(rest, 1, 1) != "@") return
  shut = index(substr(rest, 2), "@")
  if (!shut) return
  id = toupper(trim(substr(rest, 2, shut - 1)))
  after = trim(substr(rest, shut + 2))
  tag = toupper(after)
  sub(/ .*/, "", tag)
  if (id == "" || id == "0") return
  if (tag == "INDI") people[id] = 1
  else if (tag == "FAM") families[id] = 1
}
END {
  np = 0; nf = 0
  for (k in people) ++np
  for (k in families) ++nf
  print header, badLevel, lines, np, nf
}
AWK

# The UTF-16 or UTF-32 form of a file from its first four bytes, or nothing.
unicode_form() {
  case $(head -c 4 "$1" | od -An -tx1 | tr -d ' \n') in
  fffe0000) echo UTF-32LE ;;
  0000feff) echo UTF-32BE ;;
  fffe*) echo UTF-16LE ;;
  feff*) echo UTF-16BE ;;
  0[1-9a-f]000000 | [1-7][0-9a-f]000000) echo UTF-32LE ;;
  0000000[1-9a-f] | 000000[1-7][0-9a-f]) echo UTF-32BE ;;
  0[1-9a-f]00* | [1-7][0-9a-f]00*) echo UTF-16LE ;;
  000[1-9a-f]* | 00[1-7][0-9a-f]*) echo UTF-16BE ;;
  esac
}

failures=0 accepted=0 transcoded=0 refused=0 total=0
fail() {
  echo "FAIL $1: $2"
  failures=$((failures + 1))
}

for file in "$CORPUS"/*; do
  [[ -f "$file" ]] || continue
  name=$(basename "$file")
  total=$((total + 1))
  timeout 60 "$CLI" load "$file" >"$WORK/out" 2>"$WORK/err"
  rc=$?
  if [[ $rc -eq 124 ]]; then fail "$name" "no result within 60 s"; continue; fi
  if [[ $rc -gt 2 ]]; then fail "$name" "exit status $rc"; continue; fi
  if [[ $rc -eq 2 ]]; then fail "$name" "usage error: $(head -c 300 "$WORK/err")"; continue; fi
  if grep -qv '^message: ' "$WORK/err"; then
    fail "$name" "standard error holds more than message lines"
  fi
  form=$(unicode_form "$file")
  text=$file
  if [[ -n $form ]]; then
    # The mark stays, as U+FEFF in UTF-8: the counting drops it.
    iconv -c -f "$form" -t UTF-8 "$file" >"$WORK/utf8.ged" 2>/dev/null
    text=$WORK/utf8.ged
  fi
  read -r header badLevel lines people families < <(awk "$COUNT_RECORDS" "$text")
  if [[ $rc -eq 1 ]]; then
    refused=$((refused + 1))
    [[ -s "$WORK/err" ]] || fail "$name" "refused without a message"
    if [[ -n $form && $header -eq 1 && $badLevel -eq 0 ]]; then
      fail "$name" "a $form file was refused: $(head -c 300 "$WORK/err")"
    elif [[ $header -eq 1 ]]; then
      if [[ $badLevel -eq 1 ]]; then
        grep -q '^message: Invalid Level Number in GEDCOM file at line [0-9]' "$WORK/err" ||
          fail "$name" "refused without the invalid-level message"
      elif [[ $lines -gt 1 ]]; then
        fail "$name" "a readable file was refused: $(head -c 300 "$WORK/err")"
      fi
    fi
    continue
  fi
  accepted=$((accepted + 1))
  [[ -n $form ]] && transcoded=$((transcoded + 1))
  if [[ $header -ne 1 || $badLevel -ne 0 ]]; then
    fail "$name" "accepted although the header or a level is invalid"
  fi
  got_people=$(sed -n 's/^individuals: //p' "$WORK/out")
  got_families=$(sed -n 's/^families: //p' "$WORK/out")
  if [[ "$got_people" != "$people" || "$got_families" != "$families" ]]; then
    fail "$name" "loaded $got_people people and $got_families families, the file has $people and $families"
  fi
done

echo "corpus: $total files, $accepted loaded ($transcoded of them from UTF-16 or UTF-32)," \
  "$refused refused, $failures failures"
[[ $total -gt 0 && $failures -eq 0 ]]
