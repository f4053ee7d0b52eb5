#!/usr/bin/python3
"""Starts the program on the accessibility bus, walks the accessibility tree
of every window (the main window with its child windows, then the sheet
window in list mode) and reports every input control that has no name.

usage: walk_windows.py PROGRAM [--count-only]

Runs inside a D-Bus session on an X display (see check_names.sh). Exit
status: 0 when every input control has a name (or with --count-only), 1
when some have none, 2 when the program cannot be found on the bus.
"""
import os
import subprocess
import sys
import time

import pyatspi

# Roles a person operates: what a screen reader must be able to name.
INPUT_ROLES = {
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON,
}
# Menus are named by their items' texts and are not part of a window's controls.
SKIP_ROLES = {pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU}


def find_app(name, timeout, proc=None):
    end = time.time() + timeout
    while time.time() < end:
        if proc is not None and proc.poll() is not None:
            return None
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower() == name.lower():
                if app.childCount > 0:
                    return app
        time.sleep(0.3)
    return None


def walk(node, path, found, depth=0):
    """Collects (path, role, name) of every input control below node. The
    parts of an input control (a combo box's list, its editor) belong to it
    and are not counted again."""
    if node is None or depth > 40:
        return
    try:
        role = node.getRole()
        name = node.name or ""
        role_name = node.getRoleName()
    except Exception:  # the object went away while walking
        return
    if role in SKIP_ROLES:
        return
    here = path + [f"{role_name}:{name}" if name else role_name]
    if role in INPUT_ROLES:
        found.append((" > ".join(here), role_name, name.strip()))
        return
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        walk(child, here, found, depth + 1)


def find_by_name(node, role, name, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if node.getRole() == role and (node.name or "").replace("&", "").startswith(name):
            return node
        for i in range(node.childCount):
            hit = find_by_name(node.getChildAtIndex(i), role, name, depth + 1)
            if hit is not None:
                return hit
    except Exception:
        return None
    return None


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def report(label, found):
    unnamed = [f for f in found if not f[2]]
    print(f"{label}: {len(found)} input controls, {len(unnamed)} without a name")
    for path, role, _ in unnamed:
        print(f"  unnamed {role}: {path}")
    return unnamed


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    count_only = "--count-only" in sys.argv[2:]
    env = dict(os.environ)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    env["QT_QPA_PLATFORM"] = "xcb"
    env.pop("QT_ACCESSIBILITY", None)
    # The program's messages go to a file: an unread pipe would fill up and
    # stop the program at its next message.
    log_path = os.path.join(os.path.dirname(os.path.abspath(program)), "program-stderr.log")
    log = open(log_path, "wb")
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=log)
    try:
        # A loaded machine (the rest of the suite runs beside it) can take long
        # to start; and a program that asked for the accessibility bus while it
        # was still coming up never joins it, so it is started once more.
        app = find_app("KTCMT", 60, proc)
        if app is None:
            print("the program did not appear on the accessibility bus in 60 s: starting it again")
            proc.terminate()
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
            proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=log)
            app = find_app("KTCMT", 120, proc)
        if app is None:
            state = "ended with status %s" % proc.returncode if proc.poll() is not None else "still running"
            print("the program did not appear on the accessibility bus (%s); its last messages:" % state)
            log.flush()
            with open(log_path, "rb") as f:
                sys.stdout.write(f.read()[-4000:].decode("utf-8", "replace"))
            return 2
        time.sleep(1.0)
        found = []
        for w in windows(app):
            walk(w, [], found)
        unnamed = report("start-up windows", found)

        # The sheet window opens from the main window's menu, in list mode.
        item = find_by_name(app, pyatspi.ROLE_MENU_ITEM, "キャラクターリスト")
        if item is None:
            print("menu item キャラクターリスト not found")
            return 2
        action = item.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("press", "click", "Press", "Click"):
                action.doAction(i)
                break
        else:
            action.doAction(0)
        sheet = None
        end = time.time() + 15
        while time.time() < end and sheet is None:
            for w in windows(app):
                if (w.name or "").startswith("CHARACTER SHEET"):
                    sheet = w
            time.sleep(0.3)
        if sheet is None:
            print("the sheet window did not open")
            return 2
        time.sleep(1.0)
        sheet_found = []
        walk(sheet, [], sheet_found)
        unnamed += report("sheet window", sheet_found)
        total = len(found) + len(sheet_found)
        print(f"total: {total} input controls, {len(unnamed)} without a name")
        if count_only:
            return 0
        return 1 if unnamed else 0
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
        log.close()


if __name__ == "__main__":
    sys.exit(main())
