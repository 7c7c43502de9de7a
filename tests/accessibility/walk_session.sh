#!/usr/bin/env bash
# The inside of run_walk.sh, in its own D-Bus session: the AT-SPI bus, a display, the program
# on a fresh data folder and home, and the walk. Everything started here is stopped by its
# process id.
set -u
program=$1
app=$2
shift 2
program_arguments=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do program_arguments+=("$1"); shift; done
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# The AT-SPI bus's socket goes into the runtime folder: a private one, never another run's.
mkdir -p "$work/home" "$work/run" "$work/MX"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
if [ "${MX_SCREEN_READER_ON:-}" = 1 ]; then
  # As Orca does when it starts: the accessibility bus says a screen reader is running.
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:true >/dev/null || exit 1
fi
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

printf '[MX]\r\nFirst name=Ann\r\nLast name=Smith\r\n' >"$work/MX/MX.ini"
XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share" MORALIX_DATA="$work/MX/" \
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  "$program" "${program_arguments[@]}" >"$work/program.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "${MX_WALKER:-$here/walk_tree.py}" "$app" "$@"
status=$?
if [ "${MX_SCREEN_READER_ON:-}" = 1 ] && ! grep -q 'ReaderVoice=0' "$work/MX/MX.ini"; then
  echo "the screen reader's question was not answered and kept"
  status=1
fi
[ $status -ne 0 ] && { echo "--- program output"; cat "$work/program.log"; }
exit $status
