# Sourced by run.sh: the editor pane driven by real X keys and mouse, then
# saved; the bytes on disk show what each gesture did. The pane starts at the
# top left of the window, under the menu bar; its first two rows of text lie
# near y=32 and y=46, and x=1 is left of any text.
ROW0=32
ROW1=46

# Edit > Word Wrap from the keyboard, and OK on its "Information" box.
word_wrap_from_menu() {
    xdotool key alt+e
    sleep 0.3
    xdotool key w
    BOX=$(wait_window "Information") || fail "no Information box after Word Wrap"
    xdotool windowfocus "$BOX"
    sleep 0.2
    xdotool key Return
    sleep 0.4
}

# Double-clicks the first word of the first row and drags it to the end of
# row $1 (a y of the window): a drag and a drop of text, within the pane.
drag_first_word_to() {
    xdotool mousemove --window "$WIN" 10 $ROW0 click --repeat 2 --delay 80 1
    sleep 0.8
    xdotool mousemove --window "$WIN" 10 $ROW0 mousedown 1
    sleep 0.1
    for x in 20 40 80 160 300 400; do
        xdotool mousemove --window "$WIN" $x "$1"
        sleep 0.1
    done
    xdotool mouseup 1
    sleep 0.3
}

start_app
xdotool type --delay 20 "alpha beta gamma"
xdotool key Return
xdotool type --delay 20 "second line"
# Shift+Left four times selects "line"; typing replaces it.
xdotool key shift+Left shift+Left shift+Left shift+Left
xdotool type --delay 20 "row"
sleep 0.2
# A double-click selects the word under the pointer.
xdotool mousemove --window "$WIN" 10 $ROW0 click --repeat 2 --delay 80 1
sleep 0.2
xdotool type --delay 20 "ALPHA"
sleep 0.6
# A drag from past the end of the first line to its start selects the line.
xdotool mousemove --window "$WIN" 400 $ROW0 mousedown 1
sleep 0.1
xdotool mousemove --window "$WIN" 200 $ROW0
sleep 0.1
xdotool mousemove --window "$WIN" 1 $ROW0
sleep 0.1
xdotool mouseup 1
sleep 0.2
xdotool type --delay 20 "one"
sleep 0.2
# The word is selected again and dragged to the end of the second line: a
# drag and a drop of text, within the pane.
drag_first_word_to $ROW1
import -window "$WIN" "$OUT/edited.png" 2>>"$LOG"
save_as "$OUT/edited.cfm"
printf '\r\nsecond rowone\r\n' >"$OUT/expected-edited.cfm"
cmp "$OUT/edited.cfm" "$OUT/expected-edited.cfm" || fail "typing, selecting with keys and mouse, and a drag of text saved $(od -c "$OUT/edited.cfm" | head -3)"
note "ok: typing, Shift+arrows, a double-click, a drag-selection and a drop of text"
exit_from_menu "editing with the real keys and mouse"

# A middle click pastes the X selection, Shift+Insert the clipboard; each is
# a paste of the Edit menu's kind, so Ctrl+Z takes back the last one only.
start_app
xdotool type --delay 20 "one two"
xdotool key shift+Left shift+Left shift+Left ctrl+c
sleep 0.2
xdotool mousemove --window "$WIN" 10 $ROW0 click --repeat 2 --delay 80 1
sleep 0.8
xdotool mousemove --window "$WIN" 400 $ROW0 click 2
sleep 0.3
xdotool key End shift+Insert
sleep 0.2
xdotool key ctrl+z
sleep 0.3
save_as "$OUT/pasted.cfm"
printf 'one twoone\r\n' >"$OUT/expected-pasted.cfm"
cmp "$OUT/pasted.cfm" "$OUT/expected-pasted.cfm" || fail "a middle click, Shift+Insert and Ctrl+Z saved $(od -c "$OUT/pasted.cfm" | head -3)"
note "ok: a middle click and Shift+Insert paste; Ctrl+Z takes back the last paste only"
exit_from_menu "pasting with the older keys and the middle button"

# A word dragged to the end of its line is a cut, which leaves the clipboard
# alone and takes nothing for Undo, and a paste: Ctrl+Z takes back the paste.
start_app
xdotool type --delay 20 "one two XY"
xdotool key shift+Left shift+Left ctrl+c
sleep 0.2
drag_first_word_to $ROW0
xdotool key ctrl+z End ctrl+v
sleep 0.3
save_as "$OUT/moved.cfm"
printf ' two XYXY\r\n' >"$OUT/expected-moved.cfm"
cmp "$OUT/moved.cfm" "$OUT/expected-moved.cfm" || fail "a drag of a word, Ctrl+Z and Ctrl+V saved $(od -c "$OUT/moved.cfm" | head -3)"
note "ok: a drop that moves text is a cut and a paste; Ctrl+Z takes back the paste, the clipboard is kept"
exit_from_menu "moving text with the mouse"

# Word Wrap on and off from the Edit menu, OK on each box: keys typed after
# each switch reach the pane that is shown.
start_app
xdotool type --delay 20 "a"
for on in 1 2; do
    word_wrap_from_menu
    xdotool type --delay 20 "$([ $on = 1 ] && echo b || echo c)"
done
save_as "$OUT/wrapped.cfm"
printf 'cba\r\n' >"$OUT/expected-wrapped.cfm"
cmp "$OUT/wrapped.cfm" "$OUT/expected-wrapped.cfm" || fail "keys after Word Wrap saved $(od -c "$OUT/wrapped.cfm" | head -3)"
note "ok: keys reach the shown pane after Word Wrap on and off"
exit_from_menu "typing across Word Wrap switches"

# The wrapped pane scrolls through rows: its scroll bar dragged, or its track
# clicked, to the bottom shows a full last page: "ZZEND" in its last row but
# one (the last is the empty line after the final line break), near y=493.
# A click there and a key type into that line.
WORDS=$(printf 'lorem ipsum dolor sit amet %.0s' $(seq 22))
for i in $(seq 40); do printf '%s%d\r\n' "$WORDS" "$i"; done >"$OUT/rows.cfm"
printf 'ZZEND\r\n' >>"$OUT/rows.cfm"
"$BIN" "$OUT/rows.cfm" >"$OUT/app.log" 2>&1 &
APP=$!
WIN=$(wait_window "rows.cfm - Tagquill") || fail "'tagquill FILE' did not open rows.cfm"
xdotool windowfocus --sync "$WIN" 2>>"$LOG" || xdotool windowfocus "$WIN"
sleep 0.3
word_wrap_from_menu
BAR_X=783
# Bottom rows of the pane: blank (mean near 1) unless text is drawn there.
bottom_rows_shown() {
    import -window "$WIN" "$OUT/$1.png" 2>>"$LOG"
    local mean
    mean=$(convert "$OUT/$1.png" -crop 760x60+4+440 -colorspace Gray -format '%[fx:mean]' info:)
    awk -v m="$mean" 'BEGIN { exit !(m < 0.98) }' || fail "$2: the last page of the wrapped pane is empty ($1.png, mean $mean)"
}
xdotool mousemove --window "$WIN" $BAR_X 45 mousedown 1
sleep 0.1
for y in 100 200 300 400 500 600; do
    xdotool mousemove --window "$WIN" $BAR_X $y
    sleep 0.1
done
xdotool mouseup 1
sleep 0.3
bottom_rows_shown wrapped-dragged "the thumb dragged to the bottom"
xdotool mousemove --window "$WIN" 1 493 click 1
sleep 0.2
xdotool type --delay 20 "Q"
xdotool key ctrl+Home
sleep 0.2
for i in $(seq 40); do
    xdotool mousemove --window "$WIN" $BAR_X 480 click 1
    sleep 0.05
done
sleep 0.3
bottom_rows_shown wrapped-paged "the track clicked down to the bottom"
save_as "$OUT/rows-saved.cfm"
# (The file ends with a line break already: the save adds none.)
sed 's/^ZZEND/QZZEND/' "$OUT/rows.cfm" >"$OUT/expected-rows.cfm"
cmp "$OUT/rows-saved.cfm" "$OUT/expected-rows.cfm" || fail "a key typed on the last page of the wrapped pane saved $(tail -c 40 "$OUT/rows-saved.cfm" | od -c | head -3)"
note "ok: the wrapped pane's scroll bar reaches a full last page by dragging and by clicking the track"
exit_from_menu "scrolling the wrapped pane"
