#!/usr/bin/env bash
# End-to-end checks of the score commands of mxtool: a score file written by the terminal tutor
# checks genuine; a score block that went through a mail program's quoting decodes to the same
# bytes. Usage: mxtool_scores_test.sh PATH/TO/mxtool PATH/TO/tests/data
set -euo pipefail
mxtool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Every command has its help.
for command in "score make" "score check" "email encode" "email decode"; do
  # shellcheck disable=SC2086
  "$mxtool" $command --help | grep -q "usage: mxtool $command" || fail "no help for $command"
done

# Work through a set whose right answers always stand first, answering right at once.
"$mxtool" pack "$2/sets/fixed.mxs" -o "$work/FIXED.MC2"
{ echo 0; for _ in $(seq 10); do printf '1\n0\n'; done; } |
  "$mxtool" play "$work/FIXED.MC2" --name Ann Lee --data "$work/data" >"$work/play.txt"
grep -q '^! Ann Lee, you completed exercise "Fixed Answers" at 100%!' "$work/play.txt" ||
  fail "no completion message"
grep -q 'Your score was added to file Score.mx on your computer.' "$work/play.txt" ||
  fail "not the computer variant of the message"
score_file="$work/data/Score.mx"
[ -f "$score_file" ] || fail "mxtool play wrote no Score.mx"
[ -f "$work/data/Temp.tmp" ] || fail "no write test file"

# Add two records made by the tool and check them all.
"$mxtool" score make Lee Ann "Unit 2: Kant = Duty" 84 >>"$score_file"
"$mxtool" score make Müller Jörg "Étude" 100 >>"$score_file"
"$mxtool" score check "$score_file" >"$work/check.txt" || fail "a genuine file was refused"
[ "$(grep -c $'\tgenuine\t' "$work/check.txt")" = 3 ] || fail "not three genuine records"
grep -q $'^1\tgenuine\tLee Ann\tFixed Answers\t100$' "$work/check.txt" ||
  fail "the played record does not parse"
grep -q $'^2\tgenuine\tLee Ann\tUnit 2: Kant = Duty\t84$' "$work/check.txt" || fail "record 2"
grep -q $'^3\tgenuine\tMüller Jörg\tÉtude\t100$' "$work/check.txt" || fail "record 3"

# A changed score is caught and reported.
sed 's/ = 84\r$/ = 94\r/' "$score_file" >"$work/changed.mx"
if "$mxtool" score check "$work/changed.mx" >"$work/changed.txt"; then fail "a changed file passed"; fi
grep -q $'^2\tfaked\t' "$work/changed.txt" || fail "the changed line is not faked"
grep -q '^These scores are faked (or perhaps miswritten to the disk):$' "$work/changed.txt" ||
  fail "no faked-lines message"

# E-mail: encode, quote as two mail programs would in replies, decode, compare bytes.
"$mxtool" email encode "$score_file" --name Ann Lee --date 2026-12-12 -o "$work/block.txt"
grep -q $'^Moralix scores from Ann Lee (Dec 12, 2026).\r$' "$work/block.txt" || fail "header"
{
  printf 'Hi, here are my scores.\r\n'
  cat "$work/block.txt"
  printf 'Ann\r\n'
} >"$work/mail.txt"
# First reply: "> " quoting with soft line breaks (a blank at each line end); second reply:
# "> " quoting again, by a program that writes LF line ends and indents the quoted text.
awk '{ sub(/\r$/, ""); printf "> %s \r\n", $0 }' "$work/mail.txt" |
  awk '{ sub(/\r$/, ""); printf "  > %s\n", $0 }' >"$work/quoted.txt"
grep -q '^  > > ===-==-=== $' "$work/quoted.txt" || fail "the quoting script did not quote"
"$mxtool" email decode "$work/quoted.txt" -o "$work/decoded.mx"
cmp "$score_file" "$work/decoded.mx" || fail "the decoded file differs"
"$mxtool" email decode <"$work/quoted.txt" | cmp - "$score_file" || fail "decoding standard input"

# No block, or half of one: a clear message and a failure status.
if printf 'no scores here\r\n' | "$mxtool" email decode 2>"$work/err.txt"; then fail "no block"; fi
grep -q 'no complete score block' "$work/err.txt" || fail "no message for a missing block"
if head -c 300 "$work/block.txt" | "$mxtool" email decode >/dev/null 2>&1; then
  fail "half a block"
fi
: >"$work/empty.mx"
if "$mxtool" email encode "$work/empty.mx" --name Ann Lee 2>"$work/err.txt"; then fail "empty"; fi
grep -q 'Error reading file' "$work/err.txt" || fail "no error for an empty score file"
echo "all mxtool score checks passed"
