#!/usr/bin/python3
"""Walks a running program's accessibility tree the way a screen reader sees it (AT-SPI).

Every button, list, check box, edit field, combo box, slider and menu item that is showing must
have a name. The main window is walked first; then every menu command whose text ends in "..."
(it opens a dialog) is run through AT-SPI, the window it opens is walked the same way and closed
again with its Cancel, Close or OK button. New dialogs on the menus are covered without changing
this script.

Usage: walk_tree.py APP_NAME [--text SUBSTRING] [--startup-text SUBSTRING] [--no-dialogs]
                    [--skip MENU_TEXT]...
Exit status 0 when every control has a name, 1 with the list of those that have none.
"""
import argparse
import os
import subprocess
import sys
import time

import pyatspi

CONTROL_ROLES = {
    "push button", "toggle button", "check box", "radio button", "list", "list box",
    "text", "entry", "password text", "combo box", "slider", "spin button", "tree",
    "tree table", "table", "menu item", "check menu item", "page tab",
}
CLOSE_BUTTONS = ("Cancel", "Close", "OK", "No", "Done")  # in this order of preference
WINDOW_ROLES = {"frame", "dialog", "alert", "window", "file chooser"}


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    return None


def find_app(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and app.name.lower() == name.lower():
            return app
    return None


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def children(node):
    try:
        return [c for c in node if c is not None]
    except Exception:
        return []


def walk(node, path, problems, seen):
    """Checks the showing controls under node; returns how many it checked."""
    checked = 0
    for child in children(node):
        kind = role(child)
        label = f"{path} > {kind}"
        if kind in CONTROL_ROLES and showing(child):
            checked += 1
            name = name_of(child).strip()
            if not name:
                problems.append(label)
            else:
                label = f"{path} > {kind} '{name}'"
        seen.append(label)
        # Items inside a list are named by their text; their parent's name is what counts.
        if kind not in ("list", "list box", "combo box", "menu item", "menu", "page tab"):
            checked += walk(child, label, problems, seen)
        elif kind == "menu":
            checked += walk(child, label, problems, seen) if showing(child) else 0
    return checked


def role(node):
    """The node's role name; empty for a node that has gone meanwhile."""
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name_of(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def windows(app):
    return [w for w in children(app) if role(w) in WINDOW_ROLES and showing(w)]


def gone(app, window):
    """True once the window no longer shows among the application's windows."""
    return window.path not in {w.path for w in windows(app)}


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, -1)
    except Exception:
        return ""


def all_nodes(node):
    yield node
    for child in children(node):
        yield from all_nodes(child)


PRESSES = []


def fire_action(app, node):
    """Runs a node's first action from a helper process, without waiting for it: a modal
    dialog's own event loop holds the reply until the dialog closes."""
    PRESSES.append(subprocess.Popen(
        [sys.executable, os.path.abspath(__file__), app.name, "--press", node.path]))


def press(app_name, path):
    app = wait_for(lambda: find_app(app_name), 10)
    for node in all_nodes(app):
        if node.path == path:
            node.queryAction().doAction(0)
            return 0
    return 1


def close_window(app, window):
    """Closes a window with its Cancel, Close or OK button, or else with Escape."""
    buttons = [n for n in all_nodes(window) if role(n) == "push button"]
    for caption in CLOSE_BUTTONS:
        match = [b for b in buttons if name_of(b).replace("&", "") == caption]
        if match:
            fire_action(app, match[0])
            return
    # No closing button: Escape, as a keyboard user closes it (the window takes the keyboard
    # focus first: there is no window manager to give it).
    subprocess.run(["xdotool", "search", "--name", f"^{name_of(window)}$", "windowfocus", "--sync",
                    "key", "Escape"], check=False, stderr=subprocess.DEVNULL)


def enabled(node):
    try:
        return node.getState().contains(pyatspi.STATE_ENABLED)
    except Exception:
        return False


def menu_commands(window):
    items = []
    for node in all_nodes(window):
        if role(node) in ("menu item", "check menu item"):
            name = name_of(node).split("\t")[0]
            if name.endswith("...") and enabled(node):
                items.append(node)
    return items


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("app")
    parser.add_argument("--text", default="")
    parser.add_argument("--skip", action="append", default=[])
    parser.add_argument("--press", default="")
    parser.add_argument("--no-dialogs", action="store_true",
                        help="walk the main window only, not the menus' dialogs")
    parser.add_argument("--startup-text", default="",
                        help="a window before the main one must read this")
    args = parser.parse_args()
    if args.press:
        return press(args.app, args.press)

    app = wait_for(lambda: find_app(args.app), 30)
    if app is None:
        print(f"no application named {args.app} on the accessibility bus")
        return 1
    # The main window: the one with the menu bar, once it is there and no message of the
    # start-up stands over it (those are walked and closed too).
    problems, seen = [], []
    startup_texts = []
    def has_menu_bar(window):
        return any(role(n) == "menu bar" for n in all_nodes(window))
    def main_window_alone():
        # Every window counts here, showing or not yet: a message box may not say it shows.
        shown = [w for w in children(app) if role(w) in WINDOW_ROLES]
        others = [w for w in shown if not has_menu_bar(w)]
        for window in others:
            startup_texts.extend(name_of(n) for n in all_nodes(window))
            walk(window, f"start-up / {role(window)} '{name_of(window)}'", problems, seen)
            close_window(app, window)
            wait_for(lambda: gone(app, window), 5)
        if others:
            return None
        if args.startup_text and not any(args.startup_text in t for t in startup_texts):
            return None  # the start-up's question is still to come
        return [w for w in shown if has_menu_bar(w)]
    main_windows = wait_for(main_window_alone, 30)
    walked = set()
    quiet_since = [None]  # when the last dialog was seen gone
    def settled():
        # Settled once no dialog has been showing for 0.3 s: a message may follow a close.
        extra = [w for w in windows(app) if not has_menu_bar(w)]
        for window in extra:
            if window.path not in walked:
                walked.add(window.path)
                walk(window, f"after a dialog / {role(window)} '{name_of(window)}'",
                     problems, seen)
            close_window(app, window)
            wait_for(lambda: gone(app, window), 5)
        if extra:
            quiet_since[0] = None
            return False
        if quiet_since[0] is None:
            quiet_since[0] = time.monotonic()
        return time.monotonic() - quiet_since[0] >= 0.3
    if not main_windows:
        print("the program shows no window with a menu bar:",
              [(w.getRoleName(), w.name) for w in children(app)])
        return 1
    main_window = main_windows[0]
    if args.startup_text and not any(args.startup_text in t for t in startup_texts):
        problems.append(f"no start-up window read '{args.startup_text}'")
    checked = walk(main_window, main_window.name or "main window", problems, seen)
    print(f"main window '{main_window.name}': {checked} controls")
    if args.text:
        texts = [text_of(n) for n in all_nodes(main_window) if role(n) == "text"]
        if not any(args.text in t for t in texts):
            problems.append(f"no text of the main window reads '{args.text}'")

    dialogs = 0
    for item in [] if args.no_dialogs else menu_commands(main_window):
        name = item.name.split("\t")[0].replace("&", "")
        if any(name.startswith(skip) for skip in args.skip):
            continue
        before = {w.path for w in windows(app)}
        opened = None
        for _ in range(2):  # once more when the first press came too early after a close
            fire_action(app, item)
            opened = wait_for(lambda: [w for w in windows(app) if w.path not in before], 8)
            if opened:
                break
        if not opened:
            print(f"'{name}' opened no window")
            continue
        for window in opened:
            walked.add(window.path)
            dialogs += 1
            count = walk(window, f"{name} / {role(window)} '{name_of(window)}'",
                         problems, seen)
            print(f"'{name}': {role(window)} '{name_of(window)}', {count} controls")
        for window in opened:
            close_window(app, window)
        # Whatever the dialog left behind (a message after it) is walked and closed as well.
        quiet_since[0] = None
        if not wait_for(lambda: settled(), 15):
            problems.append(f"the window of '{name}' did not close")
            break
    for helper in PRESSES:
        if helper.poll() is None:
            helper.kill()
        helper.wait()
    print(f"{dialogs} dialogs walked")
    if dialogs == 0 and not args.no_dialogs:
        problems.append("no dialog could be opened from the menus")
    if problems:
        print("controls without a name:" if problems else "")
        for problem in problems:
            print("  " + problem)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
