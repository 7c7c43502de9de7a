#!/usr/bin/env bash
# End-to-end checks of the score processor's commands of mxtool: score files of several students
# are recorded from a folder tree into a collection, and the report shows the class grid with
# each student's best scores and the averages. Usage: mxtool_collector_test.sh PATH/TO/mxtool
set -euo pipefail
mxtool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export MORALIX_DATA="$work/data" MORALIX_SEED=23 LC_ALL=C.UTF-8

for command in record report collection; do
  "$mxtool" $command --help | grep -q "usage: mxtool $command" || fail "no help for $command"
done

# A flash drive with three students' score files; Ann worked Logic twice.
drive="$work/drive"
mkdir -p "$drive/MX" "$drive/Bob/MX" "$drive/Class/Cy"
make() { "$mxtool" score make "$@"; }
{ make Lee Ann Logic 60; make Lee Ann Ethics 85; make Lee Ann Logic 70; } >"$drive/MX/Score.mx"
{ make Brown Bob Logic 100; make Brown Bob Ethics 60; } >"$drive/Bob/MX/Score.mx"
{ make Cruz Cy Ethics 45; make Cruz Cy 'Kant: Duty' 90; } >"$drive/Class/Cy/SCORE.MX"
# One altered record: Cy claims 95 in Logic.
make Cruz Cy Logic 59 | sed 's/= 59/= 95/' >>"$drive/Class/Cy/SCORE.MX"

"$mxtool" record "$drive" --search --into Class >"$work/record.txt" || fail "record failed"
grep -q '^3 score files and 8 scores processed (6 folders searched on drive '"$drive"')$' \
  "$work/record.txt" || fail "no summary: $(cat "$work/record.txt")"
grep -q '^These scores are faked (or perhaps miswritten to the disk):$' "$work/record.txt" ||
  fail "no faked-lines message"
grep -q '^Searching '"$drive"'/Class/Cy$' "$work/record.txt" || fail "no search heading"
grep -q '^I processed 5 scores\.$' "$work/record.txt" || fail "no processed heading"
[ -f "$work/data/Class.mxo" ] || fail "no collection in the data folder"
[ -f "$work/data/Temp.ini" ] || fail "no Temp.ini"

"$mxtool" report Class >"$work/report.txt"
tail -n +2 "$work/report.txt" >"$work/grid.txt"
cat >"$work/expected.txt" <<'GRID'

3 exercises

Ethics
Kant: Duty
Logic

Brown Bob  60   0 100  >  53.33
Cruz Cy    45  90   0  >  45.00
Lee Ann    85   0  70  >  51.66

Average of 3 students  >  50.00
GRID
diff "$work/expected.txt" "$work/grid.txt" || fail "the class grid differs"
grep -Eq '^Moralix Scores  -  [1-9][0-9]? [A-Z][a-z]+ [0-9]{4}$' "$work/report.txt" ||
  fail "no report title line"

# Recording the same file again changes nothing; recording an older student's file again only
# pads that student's score string to the new number of exercises.
cp "$work/data/Class.mxo" "$work/before.mxo"
"$mxtool" record "$drive/Class/Cy/SCORE.MX" --into Class >/dev/null
cmp -s "$work/before.mxo" "$work/data/Class.mxo" || fail "recording twice changed the collection"
"$mxtool" record "$drive/MX" "$drive/Bob/MX/Score.mx" --into Class >"$work/again.txt"
grep -q '^I processed 3 scores\.$' "$work/again.txt" || fail "no heading for a folder"
LC_ALL=C grep -q $'^Lee Ann=x\x87!\r$' "$work/data/Class.mxo" || fail "Ann's scores not padded"
"$mxtool" report Class | tail -n +2 | diff "$work/expected.txt" - || fail "the grid changed"

"$mxtool" report Class --csv >"$work/report.csv"
printf 'Student,Ethics,Kant: Duty,Logic,Average\r\nBrown Bob,60,0,100,53.33\r\nCruz Cy,45,90,0,45.00\r\nLee Ann,85,0,70,51.66\r\n' \
  >"$work/expected.csv"
cmp -s "$work/expected.csv" "$work/report.csv" || fail "the CSV differs: $(cat "$work/report.csv")"

"$mxtool" report Class --student 'lee ann' >"$work/student.txt"
grep -q '^2 exercises done at 77.50 average  -  Lee Ann$' "$work/student.txt" || fail "student"
grep -q '^Logic = 70$' "$work/student.txt" || fail "student's best Logic score"

# Select two exercises, then report only those.
"$mxtool" collection Class --select Logic 'Kant: Duty' >"$work/select.txt"
grep -q '^Exercises: 3 (2 selected)$' "$work/select.txt" || fail "selection not listed"
"$mxtool" report Class --selected | tail -n +8 >"$work/selected.txt"
printf 'Brown Bob   0 100  >  50.00\nCruz Cy    90   0  >  45.00\nLee Ann     0  70  >  35.00\n\nAverage of 3 students  >  43.33\n' \
  >"$work/expected-selected.txt"
diff "$work/expected-selected.txt" "$work/selected.txt" || fail "the selected report differs"
"$mxtool" collection Class --all | grep -q '^Exercises: 3$' || fail "selection not cleared"

# Erase a student; the numbering keeps its gap.
"$mxtool" collection Class --erase 'Brown Bob' >"$work/erase.txt"
grep -q '^Students: 2 (3 numbered)$' "$work/erase.txt" || fail "erase: $(cat "$work/erase.txt")"
if "$mxtool" report Class | grep -q 'Brown Bob'; then fail "erased student still reported"; fi

# Errors: no score file in a folder, no such collection.
mkdir -p "$work/empty"
if "$mxtool" record "$work/empty" --into Class >"$work/none.txt"; then fail "empty folder passed"; fi
grep -q '^No score file$' "$work/none.txt" || fail "no 'No score file' heading"
if "$mxtool" report Missing 2>/dev/null; then fail "a missing collection was reported"; fi
echo "mxtool collector commands: all checks passed"
