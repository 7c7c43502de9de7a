#!/usr/bin/env bash
# Takes the README's screenshots: runs the tutor under Xvfb at 1280x800, drives it with xdotool
# through a first run (the last-user question, the name), the picker, a reading, a problem
# answered wrongly and then rightly, and the completion, and saves docs/screenshots/*.png.
# Needs the build (scripts/run.sh or cmake) and xvfb, xauth, xdotool, imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshots}"
mkdir -p "$out"
seed=7
keys="$(python3 scripts/plan_answers.py build/bin ES00 "$seed")"

driver="$(mktemp)"
cat >"$driver" <<DRIVER
set -eu
export MORALIX_DATA="\$(mktemp -d)" MORALIX_SEED=$seed
build/bin/moralix &
tutor=\$!
sleep 2
shot() { sleep 0.4; import -window root "$out/\$1.png"; }
# Focus the main window, or the newest window of the tutor whose title matches.
focus() {
  for i in \$(seq 1 50); do
    if [ "\$1" = main ]; then W=\$(xdotool search --onlyvisible --classname moralix | head -1); break; fi
    W=\$(xdotool search --onlyvisible --classname moralix | tail -1)
    xdotool getwindowname "\$W" | grep -q "\$1" && break
    sleep 0.2
  done
  xdotool windowfocus --sync "\$W"
}
press() { for k in "\$@"; do xdotool key "\$k"; sleep 0.2; done; }
shot 1-last-user
focus Moralix; press y
focus Name; xdotool type --delay 60 ann; press Tab; xdotool type --delay 60 smith
shot 2-name
press Return; sleep 0.8
focus main; press alt+5
focus 'Load exercise set'
shot 3-picker
press Return Return; sleep 0.8
shot 4-reading
focus main
set -- $keys
press "\$1" "\$2"; shift 2
shot 5-problem
press "\$1"; shift
shot 6-wrong-answer
sleep 0.5
press "\$1"; shift
shot 7-right-answer
while [ \$# -gt 1 ]; do press "\$1"; shift; done
press "\$1"  # the last key ends the exercise
sleep 0.8
shot 8-completion-banner
sleep 2.5
shot 9-completion-message
kill \$tutor
DRIVER
xvfb-run -a -s '-screen 0 1280x800x24' bash "$driver"
rm -f "$driver"
ls "$out"
