#!/usr/bin/env bash
# Runs a program under Xvfb with a D-Bus session and an AT-SPI bus of its own, and walks its
# accessibility tree with walk_tree.py as a screen reader would see it.
# Usage: run_walk.sh PROGRAM APP_NAME [PROGRAM_ARGUMENT...] -- [walk_tree.py options]
# Exit status 77 (skipped) only when the machine lacks the tools; scripts/install-deps.sh
# installs them.
set -u
here=$(cd "$(dirname "$0")" && pwd)
missing() { echo "SKIP: $1 is not installed (scripts/install-deps.sh installs $2)"; exit 77; }
command -v dbus-run-session >/dev/null || missing dbus-run-session dbus
command -v Xvfb >/dev/null || missing Xvfb xvfb
[ -x /usr/libexec/at-spi-bus-launcher ] || missing at-spi-bus-launcher at-spi2-core
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing pyatspi python3-pyatspi
exec dbus-run-session -- bash "$here/walk_session.sh" "$@"
