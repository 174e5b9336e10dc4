#!/usr/bin/python3
"""A screen reader's view of the program over AT-SPI: starts it, listens to
its editor pane, types, deletes, selects and undoes with real X keys, and
checks what a reader would read and hear.

Usage: screen_reader.py <tagquill binary> <log file>
Runs inside a session bus whose accessibility bus says a screen reader is on.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BIN, LOG = sys.argv[1], sys.argv[2]
log = open(LOG, "a")
failures = []
heard = []  # (kind, detail1, detail2, any_data) for the pane
app = subprocess.Popen([BIN], stdout=log, stderr=log)


def note(text):
    print(text, file=log, flush=True)


def check(ok, what):
    note(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        failures.append(what)


def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.get_process_id() == app.pid:
            return a
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=True)


def pump(seconds):
    """Lets the events that are on their way arrive."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def take():
    global heard
    out, heard = heard, []
    return out


tagquill = None
for _ in range(150):
    if app.poll() is not None:
        break
    tagquill = find_app()
    if tagquill is not None:
        break
    time.sleep(0.1)
if tagquill is None:
    note("FAIL: the program never showed up on the accessibility bus: Qt's AT-SPI bridge is not active")
    app.kill()
    sys.exit(1)
note("ok: the program is on the accessibility bus as %r" % tagquill.name)
window = subprocess.run(
    ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(app.pid), "--name", r"^Tagquill 1\.1$"],
    capture_output=True, text=True, timeout=20,
).stdout.split()
if window:
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], timeout=10)

pane = None
boxes = {}
for _ in range(50):
    for node in walk(tagquill):
        states = node.getState()
        if not states.contains(pyatspi.STATE_EDITABLE):
            continue
        if states.contains(pyatspi.STATE_MULTI_LINE) and states.contains(pyatspi.STATE_SHOWING):
            pane = node
        elif not states.contains(pyatspi.STATE_MULTI_LINE):
            boxes[node.name] = node.getRoleName()
    if pane is not None:
        break
    time.sleep(0.1)
check(pane is not None, "the shown editor pane is found: editable, multi-line, showing")
if pane is None:
    app.kill()
    sys.exit(1)
check(sorted(boxes) == ["Find What", "Replace with"], "the find boxes are named by their captions: %s" % sorted(boxes))


elsewhere = []  # text changes told by any other object: the hidden pane must stay silent


def listen(event):
    if event.source == pane:
        heard.append((event.type, event.detail1, event.detail2, event.any_data))
    elif str(event.type).startswith("object:text-changed"):
        elsewhere.append((event.type, event.source.name, event.any_data))


pyatspi.Registry.registerEventListener(
    listen, "object:text-changed", "object:text-caret-moved", "object:text-selection-changed"
)
text = pane.queryText()


def kinds(events, kind):
    return [e for e in events if str(e[0]).startswith(kind)]


pump(0.5)
take()
typed("abc")
pump(1.5)
events = take()
inserts = kinds(events, "object:text-changed:insert")
check([e[3] for e in inserts] == ["a", "b", "c"], "one insert event per key, with its text: %s" % inserts)
check(len(kinds(events, "object:text-caret-moved")) >= 3, "a caret event after every key typed")
check(text.getText(0, -1) == "abc", "the text read back is what was typed: %r" % text.getText(0, -1))

key("BackSpace")
pump(1)
events = take()
deletes = kinds(events, "object:text-changed:delete")
check([(e[1], e[3]) for e in deletes] == [(2, "c")], "Backspace is one delete event with the removed text: %s" % deletes)
check(app.poll() is None, "the program is still running after a deletion")

key("shift+Left")
pump(1)
events = take()
check(len(kinds(events, "object:text-selection-changed")) >= 1, "a selection event when Shift+Left selects")
check(text.getNSelections() == 1 and text.getSelection(0) == (1, 2), "the selection read back is [1, 2)")

key("Delete")
pump(1)
events = take()
deletes = kinds(events, "object:text-changed:delete")
check([(e[1], e[3]) for e in deletes] == [(1, "b")], "Delete over the selection: one delete event: %s" % deletes)
check(text.getText(0, -1) == "a", "the text read back after Delete is 'a'")

key("ctrl+z")
pump(1)
events = take()
check(text.getText(0, -1) == "ab", "Undo brings back 'ab': %r" % text.getText(0, -1))
inserts = kinds(events, "object:text-changed:insert")
check([(e[1], e[3]) for e in inserts] == [(1, "b")], "Undo is told as the text it brings back: %s" % events)

# A reader edits through the editable text interface, as the keys do.
pane.queryEditableText().insertText(2, "Z", 1)
pump(1)
events = take()
check(text.getText(0, -1) == "abZ", "the editable text interface inserts: %r" % text.getText(0, -1))
check([e[3] for e in kinds(events, "object:text-changed:insert")] == ["Z"], "and the insertion is told")

# Cut and paste: the bridge takes the clipboard and deletes or inserts through the same interface.
editable = pane.queryEditableText()
editable.cutText(0, 1)
pump(1)
check(text.getText(0, -1) == "bZ", "cut through the editable text interface: %r" % text.getText(0, -1))
editable.pasteText(2)
pump(1)
check(text.getText(0, -1) == "bZa", "paste through the editable text interface: %r" % text.getText(0, -1))
take()

check(app.poll() is None, "the program is still running at the end")
check(elsewhere == [], "no other object told of the changes (the hidden pane is silent): %s" % elsewhere[:5])
attributes, start, end = text.getAttributeRun(0, False)
names = {a.split(":", 1)[0] for a in attributes}
check(
    {"family-name", "size", "weight", "fg-color"} <= names and (start, end) == (0, 3),
    "the text attributes give font, size, weight and colour: %s over [%d, %d)" % (attributes, start, end),
)
app.terminate()
try:
    app.wait(10)
except subprocess.TimeoutExpired:
    app.kill()
sys.exit(1 if failures else 0)
