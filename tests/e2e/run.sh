#!/bin/bash
# The real program under Xvfb, driven by real X key events (xdotool).
# Usage: run.sh <tagquill binary> <output folder> <wm_close helper>
set -u
BIN=$1
OUT=$2
WM_CLOSE=$3
. "$(dirname "$0")/common.sh"

# 1. The About window, then File > Exit from the keyboard (screenshots: desktop.sh).
start_app
xdotool key alt+a
sleep 0.3
xdotool key Return
ABOUT=$(other_window) || fail "the About window did not open"
sleep 0.3
xdotool key Escape
sleep 0.3
xdotool windowfocus "$WIN"
xdotool key alt+f
sleep 0.3
xdotool key x
expect_exit_0 "File > Exit from the keyboard"

# 2. The window manager's close request.
start_app
"$WM_CLOSE" "$WIN" || fail "could not send the close request"
expect_exit_0 "close request"

# 3. Typed text, then the close request: the question comes; No ends.
start_app
xdotool type --delay 20 "<cfoutput>typed</cfoutput>"
sleep 0.3
"$WM_CLOSE" "$WIN" || fail "could not send the close request"
BOX=""
for i in $(seq 50); do
    BOX=$(xdotool search --onlyvisible --name '^File Save Notice$' 2>/dev/null | head -1)
    [ -n "$BOX" ] && break
    sleep 0.1
done
[ -n "$BOX" ] || fail "no 'File Save Notice' box after typing and closing"
import -window "$BOX" "$OUT/save-notice.png" 2>>"$LOG"
xdotool windowfocus "$BOX"
sleep 0.2
xdotool key n
expect_exit_0 "typed, close request, No"

# 4. Open a file through the real Open dialog, type, Save As through the real dialog.
DATA=$(cd "$(dirname "$0")/../document/data" && pwd)
cp "$DATA/crlf.cfm" "$OUT/opened.cfm"
start_app
xdotool key alt+f
sleep 0.3
xdotool key o
DIALOG=$(wait_window "Open") || fail "the Open dialog did not appear"
xdotool windowfocus "$DIALOG"
sleep 0.3
xdotool type --delay 10 "$OUT/opened.cfm"
xdotool key Return
wait_window "opened.cfm - Tagquill" >/dev/null || fail "the title did not become 'opened.cfm - Tagquill'"
xdotool windowfocus "$WIN"
sleep 0.3
xdotool type --delay 20 "X"
save_as "$OUT/saved-as.cfm"
{ printf 'X'; cat "$OUT/opened.cfm"; } >"$OUT/expected.cfm"  # it ends with a line break: none added
cmp "$OUT/saved-as.cfm" "$OUT/expected.cfm" || fail "the saved bytes differ from the opened file plus what was typed"
exit_from_menu "open and save through the real dialogs"

# 5. The keyboard opens Functions > Array Functions and picks the first sample.
SAMPLE="$(dirname "$BIN")/Functions/Array Functions/ArrayAppend.cfm"
start_app
pick_first_sample 5
import -window "$WIN" "$OUT/with-sample.png" 2>>"$LOG"
save_as "$OUT/with-sample.cfm"
{ printf '<!--- ArrayAppend --->\r\n'; cat "$SAMPLE"; } >"$OUT/expected-sample.cfm"
cmp "$OUT/with-sample.cfm" "$OUT/expected-sample.cfm" || fail "the document does not hold the comment header and the sample"
exit_from_menu "a sample chosen from the keyboard"

# 6. Prompts and keys that must keep the user's text.
. "$(dirname "$0")/never-lose-text.sh"

# 7-8. On a desktop: outer size, the About window's name and icon, screenshots.
. "$(dirname "$0")/desktop.sh"

# 9. A file named on the command line opens as Open would open it.
printf 'from the command line\r\n' >"$OUT/cmdline.cfm"
"$BIN" "$OUT/cmdline.cfm" "$OUT/second.cfm" >"$OUT/app.log" 2>&1 &
APP=$!
WIN=$(wait_window "cmdline.cfm - Tagquill") || fail "'tagquill FILE' did not open FILE"
grep -q "not opened: $OUT/second.cfm" "$OUT/app.log" || fail "the second file was not named on stderr"
note "ok: tagquill FILE opens FILE"
exit_from_menu "a file named on the command line"

# 10. The pane under real keys and mouse: typing, selections, a drag of text.
. "$(dirname "$0")/editing.sh"

# 11. The real dialogs were used above, and still no settings were kept.
[ -z "$(find "$XDG_CONFIG_HOME" -type f 2>/dev/null)" ] ||
    fail "settings were written: $(find "$XDG_CONFIG_HOME" -type f | tr '\n' ' ')"
note "ok: no settings file after the Open and Save As dialogs"

# 12. A screen reader listening over AT-SPI reads and edits the pane.
dbus-run-session -- "$(dirname "$0")/screen-reader.sh" "$BIN" "$OUT/screen-reader.log" >>"$LOG" 2>&1
SR=$?
grep -E '^(ok|FAIL):' "$OUT/screen-reader.log" | tee -a "$LOG"
[ "$SR" = 0 ] || fail "a screen reader over AT-SPI (see $OUT/screen-reader.log)"
note "ok: a screen reader reads and edits the pane over AT-SPI"

# 13. Save under the limits set on the program.
. "$(dirname "$0")/limits.sh"

cleanup
exit 0
