#!/usr/bin/env bash
# The packages as a user meets them, without installing anything on this machine:
# - the Debian package unpacked into a temporary root: both programs start there under Xvfb, and
#   an exercise set opened through the desktop (gio open, with the package's MIME types and
#   desktop entries in a temporary XDG_DATA_HOME) loads in the tutor;
# - the portable installer: it installs into a temporary folder, the program starts there, and
#   an update replaces the running copy, keeps the data folder and starts the new copy.
#   bash tests/packaging/package_test.sh BUILD      (after scripts/package.sh BUILD)
set -uo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x800x24' bash "$0" "$@"
fi
build="$(cd "${1:?usage: package_test.sh BUILD}" && pwd)"
source_folder="$(cd "$(dirname "$0")/../.." && pwd)"
deb="$(ls "$build"/packages/moralix_*.deb)"
setup="$build/packages/mxsetup"
unset QT_QPA_PLATFORM MORALIX_DATA
work="$(mktemp -d)"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
check() {
  local name="$1"
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok: $name"
  else
    failed=$((failed + 1))
    echo "FAILED: $name"
  fi
}

# A data folder whose student is known, so the tutor starts without asking.
student_folder() {
  mkdir -p "$1"
  printf '[MX]\r\nFirst name=Ann\r\nLast name=Smith\r\n' >"$1/MX.ini"
}

# Waits (at most 20 s) for a visible window of the class whose title contains the text; prints
# the window's process id.
window_pid() {
  local class="$1" title="$2" deadline=$((SECONDS + 20)) window
  while [ "$SECONDS" -lt "$deadline" ]; do
    for window in $(xdotool search --onlyvisible --classname "$class" 2>/dev/null); do
      if xdotool getwindowname "$window" 2>/dev/null | grep -qF -- "$title"; then
        xdotool getwindowpid "$window"
        return 0
      fi
    done
    sleep 0.2
  done
  return 1
}

# Starts a program in the background and remembers it for the clean-up.
start() {
  "$@" >/dev/null 2>&1 &
  started+=($!)
}

# Ends a program by its process id and waits until it is gone (at most 10 s).
stop() {
  kill "$1" 2>/dev/null
  local deadline=$((SECONDS + 10))
  while kill -0 "$1" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
  ! kill -0 "$1" 2>/dev/null
}

# --- The Debian package, unpacked.
root="$work/root"
dpkg-deb -x "$deb" "$root"
bin="$root/usr/bin"
check "moralix --version names the version" \
  test "$("$bin/moralix" --version | head -2 | tr '\n' ' ')" = "20190325 25 March 2019 "

check "the package holds the network and printing modules" \
  sh -c "ls '$root'/usr/lib/*/moralix/mx_http.so '$root'/usr/lib/*/moralix/mx_print.so >/dev/null"

check "the packaged programs find the bonus library" \
  sh -c "MORALIX_DATA='$work/data0' '$bin/mxtool' list | grep -q '^  H01'"

student_folder "$work/data1"
start env MORALIX_DATA="$work/data1" "$bin/moralix" start
if pid="$(window_pid moralix 'Moralix')"; then
  check "the unpacked tutor starts" true
  check "the tutor ends when asked" stop "$pid"
else
  check "the unpacked tutor starts" false
fi
check "the tutor ran from the package" grep -q "^Program=$bin/moralix" "$work/data1/MX.ini"

if [ -x "$bin/moratally" ]; then
  check "moratally --version names the version" \
    test "$("$bin/moratally" --version | head -1)" = "20190325"
  start env MORALIX_DATA="$work/data-tally" "$bin/moratally"
  if pid="$(window_pid moratally 'Moratally')"; then
    check "the unpacked score processor starts" true
    check "the score processor ends when asked" stop "$pid"
  else
    check "the unpacked score processor starts" false
  fi
fi

# Double-click: the desktop opens the exercise set with the package's file types and entries.
desktop="$work/desktop"
mkdir -p "$desktop"
cp -r "$root/usr/share/applications" "$root/usr/share/mime" "$root/usr/share/icons" "$desktop/"
update-mime-database "$desktop/mime" >/dev/null 2>&1
update-desktop-database "$desktop/applications" 2>/dev/null
"$bin/mxtool" pack "$source_folder/tests/data/sets/basic.mxs" -o "$work/Chapter One.MC2" >/dev/null
student_folder "$work/data2"
export XDG_DATA_HOME="$desktop" PATH="$bin:$PATH"
check "the desktop knows the exercise-set type" \
  test "$(gio info -a standard::content-type "$work/Chapter One.MC2" | sed -n 's/.*content-type: //p')" \
  = application/x-moralix-set
check "the tutor is the set's default program" \
  sh -c "gio mime application/x-moralix-set | grep -q 'Default application.*moralix.desktop'"
MORALIX_DATA="$work/data2" gio open "$work/Chapter One.MC2"
if pid="$(window_pid moralix 'Basic Fixture')"; then
  started+=("$pid")
  check "gio open loads the set in the tutor" true
  stop "$pid"
else
  check "gio open loads the set in the tutor" false
fi
export XDG_DATA_HOME="$work/home/.local/share" PATH="${PATH#"$bin:"}"

# --- The portable installer.
portable="$work/portable"
check "mxsetup --version names the version" \
  test "$(sh "$setup" --version | tr '\n' ' ')" = "20190325 25 March 2019 "
check "mxsetup installs into a folder" sh -c "sh '$setup' '$portable' --no-start >/dev/null"
check "the folder holds the programs and the installer" \
  test -x "$portable/moralix" -a -x "$portable/mxtool" -a -f "$portable/Bonus.mxx" \
    -a -x "$portable/mxsetup" -a -f "$portable/mx_http.so"
student_folder "$portable/MX"
printf 'abcdA Smith Ann: Some Set = 90\r\n' >"$portable/MX/Score.mx"
cp "$portable/MX/Score.mx" "$work/score-before"
start "$portable/moralix" start
if pid="$(window_pid moralix 'Moralix')"; then
  check "the installed copy starts" true
  # The update as the program starts it: the installer waits for the old copy to end, replaces
  # it and starts the new copy with the greeting of a new version.
  old_file="$(stat -c %i "$portable/moralix")"
  sh "$setup" "$portable/moralix" >"$work/update.log" 2>&1 &
  started+=($!)
  updater=$!
  # Unpacked beside the old copy, the installer waits for it.
  deadline=$((SECONDS + 20))
  until compgen -G "$portable/.mxsetup.*/moralix" >/dev/null || [ "$SECONDS" -ge "$deadline" ]; do
    sleep 0.1
  done
  check "the old copy stays while it runs" test "$(stat -c %i "$portable/moralix")" = "$old_file"
  check "the running copy ends for the update" stop "$pid"
  wait "$updater"
  check "the update finished" test $? -eq 0
  check "the update replaced the program" test "$(stat -c %i "$portable/moralix")" != "$old_file"
  if new="$(window_pid moralix 'Moralix')"; then
    started+=("$new")
    check "the updated copy starts again" test "$new" != "$pid"
    stop "$new"
  else
    check "the updated copy starts again" false
  fi
else
  check "the installed copy starts" false
fi
check "the update keeps the data folder" cmp -s "$portable/MX/Score.mx" "$work/score-before"
check "the portable copy uses its own data folder" grep -q "^DataPath=$portable/MX/" "$portable/MX/MX.ini"
check "mxsetup leaves a system copy to the package manager" \
  sh -c "! sh '$setup' /usr/bin/mxtool --no-start >/dev/null 2>&1"
check "mxsetup refuses a file that is no program of ours" \
  sh -c "touch '$work/other' && ! sh '$setup' '$work/other' --no-start >/dev/null 2>&1"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
