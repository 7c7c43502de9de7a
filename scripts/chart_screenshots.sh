#!/usr/bin/env bash
# Takes screenshots of the score processor's charts under Xvfb, in the light and the dark
# palette: a class of 30 students and 20 exercises (the spread per exercise and one student
# against the class) and a collection of 250 students and 250 exercises (its first and last
# rows). The collections are written directly, with scores drawn from a fixed seed. Needs the
# build and xvfb, xauth, xdotool, imagemagick.
#   scripts/chart_screenshots.sh [OUTPUT-FOLDER] [WIDTHxHEIGHT]
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-docs/screenshots}")"
size="${2:-1280x800}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tally="$PWD/build/bin/moratally"
export MORALIX_DATA="$work/data"
mkdir -p "$MORALIX_DATA"

/usr/bin/python3 - "$MORALIX_DATA" <<'PYTHON'
import random, sys

def collection(path, titles, names, seed):
    rng = random.Random(seed)
    lines = [b"[Misc]", b"Number of sets=%d" % len(titles), b"Number of people=%d" % len(names),
             b"Version=1", b"[Sets]"]
    lines += [b"%s=%d" % (t.encode("cp1252"), i + 1) for i, t in enumerate(titles)]
    lines += [b"[Nums]"] + [b"%d=%s" % (i + 1, t.encode("cp1252")) for i, t in enumerate(titles)]
    lines += [b"[Names]"]
    for name in names:
        skill = rng.gauss(70, 15)
        scores = bytearray()
        for i in range(len(titles)):
            if rng.random() < 0.12:
                scores.append(ord("!"))  # not done
            else:
                difficulty = (i * 37 % 23) - 11
                scores.append(50 + int(max(0, min(100, rng.gauss(skill - difficulty, 12)))))
        lines.append(name.encode("cp1252") + b"=" + bytes(scores))
    lines += [b"[SS]"] + [b"%d=%s" % (i + 1, n.encode("cp1252")) for i, n in enumerate(names)]
    open(path, "wb").write(b"".join(line + b"\r\n" for line in lines))

lasts = ("Adams Baker Carter Diaz Evans Foster Garcia Hughes Ito Jensen Khan Lopez McDonald "
         "Nguyen O'Brien Patel Quinn Rossi Smith Tanaka Underwood Vasquez Walker Xu Young Zimmer "
         "Brown Cruz Lee Moore").split()
firsts = ("Ann Ben Cara Dev Eli Fay Gus Hana Ivan Jo Kim Liam Mia Noor Omar Pia Raj Sara Tom Uma "
          "Vic Will Xena Yara Zoe Amy Bo Cy Dee Ed").split()
titles = ["ES01 Arguments", "ES02 Validity", "ES03 Egoism", "ES04 Relativism",
          "ES05 Divine Command", "ES06 Natural Law", "ES07 Utilitarianism", "ES08 Kant",
          "ES09 Rights", "ES10 Virtue", "ET01 Intuitions", "ET02 Consistency", "ET03 Golden Rule",
          "ET04 Ideal Observer", "ET05 Emotivism", "ET06 Prescriptivism", "FE1 Logic",
          "FE2 Impartiality", "FE3 Means-Ends", "FE4 Review"]
folder = sys.argv[1]
collection(folder + "/Class.mxo", titles, [l + " " + f for l, f in zip(lasts, firsts)], 7)
topics = ["Egoism", "Kant", "Virtue", "Rights", "Logic"]
collection(folder + "/Big.mxo", ["Exercise %03d %s" % (i + 1, topics[i % 5]) for i in range(250)],
           ["Pupil%03d %s" % (i + 1, firsts[i % 30]) for i in range(250)], 9)
PYTHON

# run COLLECTION DARK STEP...: starts the score processor on the collection and carries out the
# steps: a key for the focused window, or shot:NAME for a screenshot.
driver="$work/driver.sh"
cat >"$driver" <<'DRIVER'
set -eu
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
collection=$1 dark=$2
shift 2
printf '[Moratally]\r\nVersion=20190325\r\nStudent disk=/media/teacher/STICK\r\nDarkPalette=%s\r\n' \
  "$dark" > "$MORALIX_DATA/Moratally.ini"
"$TALLY" "$MORALIX_DATA/$collection" &
tally=$!
sleep 3
xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --classname moratally | head -1)"
for step in "$@"; do
  case $step in
    shot:*) sleep 1; import -window root "$OUT/${step#shot:}.png" ;;
    *) xdotool key "$step"; sleep 0.5 ;;
  esac
done
kill $tally
wait $tally 2>/dev/null || true
DRIVER
run() {
  TALLY="$tally" OUT="$out" XDG_RUNTIME_DIR="$work/runtime" \
    xvfb-run -a -s "-screen 0 ${size}x24" bash "$driver" "$@"
}
run Class.mxo 0 ctrl+g shot:chart-1-class
run Class.mxo 0 Down Down ctrl+g shot:chart-2-student
run Class.mxo 1 ctrl+g shot:chart-3-class-dark
run Class.mxo 1 Down Down ctrl+g shot:chart-4-student-dark
run Big.mxo 0 ctrl+g shot:chart-5-250
run Big.mxo 1 ctrl+g End shot:chart-6-250-end-dark
ls "$out"/chart-*
