# Sourced by run.sh: prompts and keys that must never lose the user's text.

# Expects no visible window titled $1 to come up within a second.
expect_no_window() {
    sleep 1
    [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] || fail "$2"
}

# Clicks a point of the main window, in its own pixels below the menu bar's top.
click_at() {
    xdotool mousemove --window "$WIN" "$1" "$2" click 1
    sleep 0.3
}

start_app
xdotool type --delay 20 "fresh term"
sleep 0.3

# Open's "Save changes to current file?": Cancel ends Open, no dialog, nothing replaced.
xdotool key alt+f
sleep 0.3
xdotool key o
BOX=$(wait_window "File Save Confirmation") || fail "Open did not ask about the unsaved text"
xdotool windowfocus "$BOX"
sleep 0.2
xdotool key Escape
expect_no_window "Open" "Cancel on Open's question still showed the Open dialog"
note "ok: Cancel ends Open"

# The find box keeps its own editing keys: cut, Del and paste act on it, not
# on the document nobody is looking at. The find box sits at about (108, 547),
# the Find button at about (382, 546), both below the menu bar.
click_at 108 547
xdotool type --delay 20 "term"
xdotool key ctrl+a ctrl+x Delete Delete ctrl+v
sleep 0.2
click_at 382 546  # Find: the document's "term" is selected, the focus back in the document
xdotool type --delay 20 "X"
save_as "$OUT/find-box.cfm"
printf 'fresh X\r\n' >"$OUT/expected-find-box.cfm"
cmp "$OUT/find-box.cfm" "$OUT/expected-find-box.cfm" ||
    fail "editing keys in the find box reached the document, or the term was lost"
note "ok: the find box keeps its own editing"

# New forgets the file: the next Save asks for a name instead of writing over it.
xdotool windowfocus "$WIN"
xdotool key alt+f
sleep 0.3
xdotool key n
wait_window "Untitled - Tagquill" >/dev/null || fail "New did not title the window 'Untitled - Tagquill'"
xdotool type --delay 20 "after new"
xdotool key alt+f
sleep 0.3
xdotool key s
DIALOG=$(wait_window "Save As") || fail "Save after New did not ask for a file name"
xdotool windowfocus "$DIALOG"
sleep 0.3
xdotool key Escape
sleep 0.3
cmp "$OUT/find-box.cfm" "$OUT/expected-find-box.cfm" || fail "Save after New wrote over the last file"
note "ok: New forgets the last file"

# "File not Saved, Save changes" has no escape answer: Esc leaves it up, and the text stays.
xdotool windowfocus "$WIN"
xdotool key alt+f
sleep 0.3
xdotool key n
BOX=$(wait_window "File Save Error") || fail "New did not ask about the unsaved text"
xdotool windowfocus "$BOX"
sleep 0.2
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name '^File Save Error$' >/dev/null 2>&1 || fail "Esc answered the Yes/No question"
xdotool key y  # Yes: Save, which now asks for a name; cancelled, nothing changes
DIALOG=$(wait_window "Save As") || fail "Yes did not run Save"
xdotool windowfocus "$DIALOG"
sleep 0.3
xdotool key Escape
sleep 0.3
save_as "$OUT/after-new.cfm"
printf 'after new\r\n' >"$OUT/expected-after-new.cfm"
cmp "$OUT/after-new.cfm" "$OUT/expected-after-new.cfm" || fail "the text typed after New was not kept"
note "ok: Esc does not answer a Yes/No question"
exit_from_menu "prompts and keys that keep the text"

# Undo right after Open has nothing to undo: the text of the document before
# never comes into this one, and Save writes this one's own text.
printf 'first' >"$OUT/undo-first.cfm"
printf 'second' >"$OUT/undo-second.cfm"
start_app
open_file "$OUT/undo-first.cfm"
xdotool key ctrl+a ctrl+c End ctrl+v  # Paste keeps "first" for Undo
sleep 0.3
open_file "$OUT/undo-second.cfm" n
xdotool key ctrl+z
sleep 0.3
save_yes "$OUT/undo-second.cfm"
printf 'second\r\n' >"$OUT/expected-undo-second.cfm"
cmp "$OUT/undo-second.cfm" "$OUT/expected-undo-second.cfm" || fail "Undo right after Open brought in the text of the file before"
note "ok: Undo right after Open changes nothing"
exit_from_menu "Undo after Open"
