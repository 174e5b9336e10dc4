#!/bin/bash
# The real program under Xvfb, driven by real X key events (xdotool).
# Usage: run.sh <tagquill binary> <output folder> <wm_close helper>
set -u
BIN=$1
OUT=$2
WM_CLOSE=$3
mkdir -p "$OUT"
LOG="$OUT/e2e.log"
: >"$LOG"

fail() { echo "FAIL: $*" | tee -a "$LOG"; cleanup; exit 1; }
note() { echo "$*" | tee -a "$LOG"; }

# Xvfb picks a free display and writes its number once it accepts clients.
DISPFILE="$OUT/display"
rm -f "$DISPFILE"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$DISPFILE" >>"$LOG" 2>&1 &
XVFB=$!
APP=""
cleanup() {
    [ -n "$APP" ] && kill "$APP" 2>/dev/null
    kill "$XVFB" 2>/dev/null
    wait 2>/dev/null
}
for i in $(seq 100); do [ -s "$DISPFILE" ] && break; sleep 0.1; done
[ -s "$DISPFILE" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$DISPFILE")
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME
for i in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

# Starts the program; sets APP and WIN (its main window).
start_app() {
    WIN=""
    for attempt in 1 2 3; do
        "$BIN" >"$OUT/app.log" 2>&1 &
        APP=$!
        for i in $(seq 100); do
            WIN=$(xdotool search --onlyvisible --name '^Tagquill 1\.1$' 2>/dev/null | head -1)
            [ -n "$WIN" ] && break
            kill -0 "$APP" 2>/dev/null || break
            sleep 0.1
        done
        cat "$OUT/app.log" >>"$LOG"
        [ -n "$WIN" ] && break
        # A display that refuses the very first connection is retried.
        grep -q "could not connect to display" "$OUT/app.log" || fail "the program ended before its window mapped"
        wait "$APP" 2>/dev/null
        APP=""
        sleep 1
    done
    [ -n "$WIN" ] || fail "window 'Tagquill 1.1' never mapped"
    xdotool windowfocus --sync "$WIN" 2>>"$LOG" || xdotool windowfocus "$WIN"
    sleep 0.3
}

# Waits for the program to end; fails unless it ends with status 0.
expect_exit_0() {
    for i in $(seq 100); do
        kill -0 "$APP" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$APP" 2>/dev/null && fail "$1: the program did not end"
    wait "$APP"
    local rc=$?
    APP=""
    [ "$rc" = 0 ] || fail "$1: exit status $rc"
    note "ok: $1"
}

# Another visible window of the program than the main one (a box, a dialog).
other_window() {
    for i in $(seq 50); do
        for w in $(xdotool search --onlyvisible --pid "$APP" 2>/dev/null); do
            [ "$w" != "$WIN" ] && { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# 1. Screenshots, then File > Exit from the keyboard.
start_app
import -window "$WIN" "$OUT/main-window.png" 2>>"$LOG" || note "no screenshot of the main window"
xdotool key alt+a
sleep 0.3
xdotool key Return
ABOUT=$(other_window) || fail "the About window did not open"
sleep 0.3
import -window "$ABOUT" "$OUT/about-window.png" 2>>"$LOG" || note "no screenshot of the About window"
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
rm -f "$OUT/saved-as.cfm"
wait_window() {  # a visible window with exactly this title
    for i in $(seq 50); do
        local w
        w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}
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
xdotool key alt+f
sleep 0.3
xdotool key a
DIALOG=$(wait_window "Save As") || fail "the Save As dialog did not appear"
xdotool windowfocus "$DIALOG"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 10 "$OUT/saved-as.cfm"
xdotool key Return
for i in $(seq 50); do [ -s "$OUT/saved-as.cfm" ] && break; sleep 0.1; done
{ printf 'X'; cat "$OUT/opened.cfm"; printf '\r\n'; } >"$OUT/expected.cfm"
cmp "$OUT/saved-as.cfm" "$OUT/expected.cfm" || fail "the saved bytes differ from the opened file plus what was typed"
xdotool windowfocus "$WIN"
xdotool key alt+f
sleep 0.3
xdotool key x
expect_exit_0 "open and save through the real dialogs"

# 5. The keyboard opens Functions > Array Functions and picks the first sample.
SAMPLE="$(dirname "$BIN")/Functions/Array Functions/ArrayAppend.cfm"
rm -f "$OUT/with-sample.cfm"
start_app
xdotool key alt
sleep 0.3
xdotool key Right Right Right Right
sleep 0.2
xdotool key Down
sleep 0.3
xdotool key Right
sleep 0.3
xdotool key Return
sleep 0.3
import -window "$WIN" "$OUT/with-sample.png" 2>>"$LOG"
xdotool key alt+f
sleep 0.3
xdotool key a
DIALOG=$(wait_window "Save As") || fail "the Save As dialog did not appear"
xdotool windowfocus "$DIALOG"
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 10 "$OUT/with-sample.cfm"
xdotool key Return
for i in $(seq 50); do [ -s "$OUT/with-sample.cfm" ] && break; sleep 0.1; done
{ printf '<!--- ArrayAppend --->\r\n'; cat "$SAMPLE"; printf '\r\n'; } >"$OUT/expected-sample.cfm"
cmp "$OUT/with-sample.cfm" "$OUT/expected-sample.cfm" || fail "the document does not hold the comment header and the sample"
xdotool windowfocus "$WIN"
xdotool key alt+f
sleep 0.3
xdotool key x
expect_exit_0 "a sample chosen from the keyboard"

cleanup
exit 0
