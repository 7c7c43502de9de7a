#!/usr/bin/env bash
# Takes screenshots of the score processor's window: runs moratally under Xvfb on a class of 30
# students and 20 exercises (recorded from score files made with mxtool), drives it with xdotool
# through the collection, one student, the selected exercises, the report preview and the big and
# portrait layouts, and saves PNG files. Needs the build and xvfb, xauth, xdotool, imagemagick.
#   scripts/tally_screenshots.sh [OUTPUT-FOLDER] [WIDTHxHEIGHT]
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-docs/screenshots}")"
size="${2:-1280x800}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tool="$PWD/build/bin/mxtool"
tally="$PWD/build/bin/moratally"

lasts=(Adams Baker Carter Diaz Evans Foster Garcia Hughes Ito Jensen Khan Lopez mcdonald Nguyen
       "o'brien" Patel Quinn Rossi Smith Tanaka Underwood Vasquez Walker Xu Young Zimmer Brown
       Cruz Lee Moore)
firsts=(Ann Ben Cara Dev Eli Fay Gus Hana Ivan Jo Kim Liam Mia Noor Omar Pia Raj Sara Tom Uma Vic
        Will Xena Yara Zoe Amy Bo Cy Dee Ed)
titles=("ES01 Arguments" "ES02 Validity" "ES03 Egoism" "ES04 Relativism" "ES05 Divine Command"
        "ES06 Natural Law" "ES07 Utilitarianism" "ES08 Kant" "ES09 Rights" "ES10 Virtue"
        "ET01 Intuitions" "ET02 Consistency" "ET03 Golden Rule" "ET04 Ideal Observer"
        "ET05 Emotivism" "ET06 Prescriptivism" "FE1 Logic" "FE2 Impartiality" "FE3 Means-Ends"
        "FE4 Review")
for i in $(seq 0 29); do
  folder="$work/drive/student$i/MX"
  mkdir -p "$folder"
  for j in $(seq 0 19); do
    if [ $(( (i * 7 + j * 3) % 11 )) -ne 0 ]; then
      MORALIX_SEED=$((i * 100 + j)) "$tool" score make "${lasts[$i]}" "${firsts[$i]}" \
        "${titles[$j]}" $(( 40 + (i * 13 + j * 17) % 61 )) >> "$folder/Score.mx"
    fi
  done
done
export MORALIX_DATA="$work/data"
mkdir -p "$MORALIX_DATA"
"$tool" record "$work/drive" --search --into Data >/dev/null

settings() {
  printf '[Moratally]\r\nVersion=20190325\r\nStudent disk=/media/teacher/STICK\r\n%s' "$1" \
    > "$MORALIX_DATA/Moratally.ini"
}

driver="$work/driver.sh"
cat >"$driver" <<DRIVER
set -eu
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "\$XDG_RUNTIME_DIR"
shot() { sleep 0.6; import -window root "$out/\$1.png"; }
start() {
  "$tally" &
  tally=\$!
  sleep 2.5
  W=\$(xdotool search --sync --onlyvisible --classname moratally | head -1)
  xdotool windowfocus --sync "\$W"
}
press() { for k in "\$@"; do xdotool key --window "\$W" "\$k"; sleep 0.25; done; }
stop() { kill \$tally; wait \$tally 2>/dev/null || true; }

start
shot tally-1-collection
press Down Down Down
shot tally-2-one-student
press alt+e Tab Tab
press shift+Down shift+Down shift+Down shift+Down shift+Down shift+Down
press alt+c
shot tally-3-selected
press alt+f
press p
sleep 1
shot tally-4-preview
stop
DRIVER
settings ""
xvfb-run -a -s "-screen 0 ${size}x24" bash "$driver"
for layout in big portrait; do
  case $layout in
    big) settings $'Bigsize=1\r\n' ;;
    portrait) settings $'Portrait=1\r\n' ;;
  esac
  cat >"$driver" <<DRIVER
set -eu
export XDG_RUNTIME_DIR="$work/runtime"
"$tally" &
tally=\$!
sleep 2.5
import -window root "$out/tally-5-$layout.png"
kill \$tally
DRIVER
  xvfb-run -a -s "-screen 0 ${size}x24" bash "$driver"
done
ls "$out"/tally-*
