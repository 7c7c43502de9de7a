#!/usr/bin/env bash
# An exercise kept for later in one process and taken up in another goes on exactly as it would
# have without the break: the same screens and the same score record, with a fixed seed. Sets:
# one with sections and an unscored problem, a review of listed sets, a chain of set files.
# Usage: mxtool_resume_test.sh PATH/TO/mxtool PATH/TO/tests/data
set -euo pipefail
mxtool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export MORALIX_SEED=20190325
for stem in basic five review chain1 chain2; do
  "$mxtool" pack "$2/sets/$stem.mxs" -o "$work/${stem^^}.MC2"
done

# Plays a set as a student who answers right at once, except for a miss at the second problem
# and at every third one after it, and writes the keys typed, one a line. The right answers of these sets read "right B", "r1"
# or "r". Usage: play_as_student SET KEYS-FILE
play_as_student() {
  local block="" line key right problems=0
  : >"$2"
  coproc PLAY { "$mxtool" play "$1" --name Ann Lee --data "$work/student"; }
  while IFS= read -r line <&"${PLAY[0]}"; do
    if [ "$line" != "----" ]; then
      block+="$line"$'\n'
      continue
    fi
    right="$(grep -m1 -oP '^.\t \{\K[1-9](?=\} \t(right B|r1|r)$)' <<<"$block" || true)"
    if [[ "$block" == "# Congratulations"* ]]; then
      key=q
    elif grep -qP '^.\t \{0\} \t' <<<"$block"; then
      key=0
    elif [[ "$block" == *"What is your answer"* ]]; then
      problems=$((problems + 1))
      key="${right:-1}"
      if [ -n "$right" ] && [ $((problems % 3)) = 2 ]; then key=$((right == 1 ? 2 : 1)); fi
    else
      key="${right:-1}"
    fi
    echo "$key" >>"$2"
    echo "$key" >&"${PLAY[1]}"
    block=""
    [ "$key" != q ] || break
  done
  wait "$PLAY_PID" || true
}

for set in BASIC REVIEW CHAIN1; do
  play_as_student "$work/$set.MC2" "$work/keys"
  keys="$(wc -l <"$work/keys")"
  [ "$keys" -gt 6 ] || fail "$set: the student typed only $keys keys"
  rm -rf "$work/whole"
  "$mxtool" play "$work/$set.MC2" --name Ann Lee --data "$work/whole" <"$work/keys" >"$work/whole.txt"
  grep -q '^! Ann Lee, you completed exercise' "$work/whole.txt" || fail "$set was not completed"
  grep -q '^x' "$work/whole.txt" || fail "$set: the student never missed"
  for cut in 1 4 $((keys / 2)) $((keys - 3)); do
    split="$work/split-$set-$cut"
    { head -n "$cut" "$work/keys"; echo k; } |
      "$mxtool" play "$work/$set.MC2" --name Ann Lee --data "$split" >"$work/first.txt" 2>/dev/null
    ls "$split"/Saved/Lee_Ann_*.mxr >/dev/null 2>&1 || fail "$set after $cut keys: nothing kept"
    tail -n "+$((cut + 1))" "$work/keys" |
      "$mxtool" play --resume --name Ann Lee --data "$split" >"$work/second.txt"
    # The second process first shows the screen the first one left; the rest follows on.
    cat "$work/first.txt" <(sed '1,/^----$/d' "$work/second.txt") >"$work/joined.txt"
    cmp -s "$work/joined.txt" "$work/whole.txt" ||
      fail "$set after $cut keys: other screens: $(diff "$work/joined.txt" "$work/whole.txt" | head -5)"
    cmp -s "$split/Score.mx" "$work/whole/Score.mx" || fail "$set after $cut keys: another record"
    if ls "$split"/Saved/*.mxr >/dev/null 2>&1; then fail "$set: still kept after it was finished"; fi
  done
done

# Nothing kept, a changed set, a damaged file: a message and a failure, never a crash.
"$mxtool" play --resume --name Ann Lee --data "$work/none" </dev/null >/dev/null 2>"$work/err.txt" &&
  fail "resumed nothing"
grep -q 'no exercise of Ann Lee is kept for later' "$work/err.txt" || fail "no word on nothing kept"
printf '0\n1\nk\n' | "$mxtool" play "$work/CHAIN1.MC2" --name Ann Lee --data "$work/changed" >/dev/null 2>&1
printf 'x' >>"$work/CHAIN1.MC2"
"$mxtool" play --resume --name Ann Lee --data "$work/changed" </dev/null >/dev/null 2>"$work/err.txt" &&
  fail "resumed a changed set"
grep -q 'has changed since you left it' "$work/err.txt" || fail "no word on the changed set"
if ls "$work/changed"/Saved/*.mxr >/dev/null 2>&1; then fail "the changed set's run is still kept"; fi
printf '0\nk\n' | "$mxtool" play ES01 --name Ann Lee --data "$work/damaged" >/dev/null 2>&1
for file in "$work/damaged"/Saved/*.mxr; do
  printf 'damage' | dd of="$file" bs=1 seek=40 conv=notrunc 2>/dev/null
done
"$mxtool" play --resume --name Ann Lee --data "$work/damaged" </dev/null >/dev/null 2>"$work/err.txt" &&
  fail "resumed a damaged file"
grep -q 'is not a saved exercise this program can read' "$work/err.txt" || fail "no word on damage"

# A kept copy that cannot be read, or whose set is not there now: told why, and still kept.
printf '0\nk\n' | "$mxtool" play ES01 --name Ann Lee --data "$work/big" >/dev/null 2>&1
for file in "$work/big"/Saved/*.mxr; do
  head -c 5000000 /dev/zero >>"$file"
done
"$mxtool" play --resume --name Ann Lee --data "$work/big" </dev/null >/dev/null 2>"$work/err.txt" &&
  fail "resumed an oversize file"
grep -q "cannot read $work/big/Saved/Lee_Ann_.*: it is larger than" "$work/err.txt" ||
  fail "no word on the oversize file"
ls "$work/big"/Saved/*.mxr >/dev/null 2>&1 || fail "the oversize file is gone"
printf '0\nk\n' | "$mxtool" play "$work/FIVE.MC2" --name Ann Lee --data "$work/away" >/dev/null 2>&1
mv "$work/FIVE.MC2" "$work/FIVE.away"
"$mxtool" play --resume --name Ann Lee --data "$work/away" </dev/null >/dev/null 2>"$work/err.txt" &&
  fail "resumed without its set"
grep -q 'cannot be continued now, because its exercise set cannot be read' "$work/err.txt" ||
  fail "no word on the missing set"
ls "$work/away"/Saved/*.mxr >/dev/null 2>&1 || fail "the run of the missing set is gone"
echo "mxtool resume: all checks passed"
