#!/usr/bin/env bash
# Several programs record different students into one collection at the same moment, round after
# round: every student must end up in the collection, and every run must succeed.
# Usage: concurrent_record_test.sh PATH/TO/mxtool
set -euo pipefail
mxtool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export MORALIX_DATA="$work/data" MORALIX_SEED=5 LC_ALL=C.UTF-8
writers=4
rounds=25

for ((w = 1; w <= writers; w++)); do
  for ((r = 1; r <= rounds; r++)); do
    mkdir -p "$work/w$w-r$r"
    "$mxtool" score make "Writer$w" "Round$r" "Logic" $((w + r)) >"$work/w$w-r$r/Score.mx"
  done
done

for ((r = 1; r <= rounds; r++)); do
  pids=()
  for ((w = 1; w <= writers; w++)); do
    "$mxtool" record "$work/w$w-r$r" --into Class >/dev/null 2>"$work/err-$w-$r.txt" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || fail "a recording failed: $(cat "$work"/err-*-"$r".txt)"
  done
done

collection="$work/data/Class.mxo"
students=$(grep -c '^Writer[0-9]* Round[0-9]*=' "$collection" || true)
[ "$students" -eq $((writers * rounds)) ] ||
  fail "$((writers * rounds - students)) of $((writers * rounds)) students were lost"
grep -q $'^Number of people='$((writers * rounds))$'\r$' "$collection" || fail "wrong people count"
if ls -A "$work/data" | grep -iv '^Class\.mxo$' | grep -i '\.mxo'; then
  fail "a lock or temporary file holds \".mxo\""
fi
echo "concurrent recording: all $students students present"
