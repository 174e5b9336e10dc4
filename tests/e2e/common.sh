# Shared by the runs of the real program under Xvfb: sourced with BIN (the
# program to start) and OUT (a folder for logs and screenshots) set.
mkdir -p "$OUT"
LOG="$OUT/e2e.log"
# A home of its own: the run shows that the program writes no settings there.
rm -rf "$OUT/home"
mkdir -p "$OUT/home"
export HOME="$OUT/home" XDG_CONFIG_HOME="$OUT/home/.config"
: >"$LOG"

fail() { echo "FAIL: $*" | tee -a "$LOG"; cleanup; exit 1; }
note() { echo "$*" | tee -a "$LOG"; }

# Xvfb picks a free display and writes its number once it accepts clients.
DISPFILE="$OUT/display"
rm -f "$DISPFILE"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$DISPFILE" >>"$LOG" 2>&1 &
XVFB=$!
APP=""
WM=""
cleanup() {
    [ -n "$APP" ] && kill "$APP" 2>/dev/null
    [ -n "$WM" ] && kill "$WM" 2>/dev/null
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

# A small window manager frames the windows, as on a desktop; stop_wm leaves
# the bare display. It is ready once it names itself on the root window.
start_wm() {
    for attempt in 1 2 3; do
        openbox --sm-disable >"$OUT/wm.log" 2>&1 &
        WM=$!
        for i in $(seq 150); do
            if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
                cat "$OUT/wm.log" >>"$LOG"
                return 0
            fi
            kill -0 "$WM" 2>/dev/null || break
            sleep 0.1
        done
        cat "$OUT/wm.log" >>"$LOG"
        # One that ended early (a display refusing its first connection) is
        # started again; one that hangs is not.
        kill -0 "$WM" 2>/dev/null && break
        wait "$WM" 2>/dev/null
        WM=""
        sleep 1
    done
    fail "the window manager did not start: $(tail -3 "$OUT/wm.log" | tr '\n' ' ')"
}
stop_wm() {
    [ -n "$WM" ] && kill "$WM" 2>/dev/null && wait "$WM" 2>/dev/null
    WM=""
    xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
    xprop -root -remove _NET_SUPPORTED 2>/dev/null
}
start_wm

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
    [ -n "$WM" ] && expect_centred
    xdotool windowfocus --sync "$WIN" 2>>"$LOG" || xdotool windowfocus "$WIN"
    sleep 0.3
}

# Under a window manager the framed main window opens centred on the 1280 x
# 1024 screen, every time.
expect_centred() {
    local l r t b x y
    for i in $(seq 50); do
        read -r l r t b <<<"$(xprop -id "$WIN" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,)"
        x=$(xwininfo -id "$WIN" | awk '/Absolute upper-left X/ { print $4 }')
        y=$(xwininfo -id "$WIN" | awk '/Absolute upper-left Y/ { print $4 }')
        [ -n "$l" ] && [ $((x - l)),$((y - t)) = 240,212 ] && return 0
        sleep 0.1
    done
    fail "the framed main window is at $((x - ${l:-0})),$((y - ${t:-0})), not centred at 240,212"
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

wait_window() {  # a visible window with exactly this title
    for i in $(seq 50); do
        local w
        w=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}

# Saves the document through the real Save As dialog; waits for the file.
save_as() {
    rm -f "$1"
    xdotool windowfocus "$WIN"
    xdotool key alt+f
    sleep 0.3
    xdotool key a
    local dialog
    dialog=$(wait_window "Save As") || fail "the Save As dialog did not appear"
    xdotool windowfocus "$dialog"
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 10 "$1"
    xdotool key Return
    for i in $(seq 50); do [ -s "$1" ] && break; sleep 0.1; done
    [ -s "$1" ] || fail "Save As wrote nothing to $1"
}

# Answers Yes to Save's "Save changes to ...?".
save_yes() {
    xdotool windowfocus "$WIN"
    xdotool key alt+f
    sleep 0.3
    xdotool key s
    local box
    box=$(wait_window "File Save Confirmation") || fail "Save did not ask to save $1"
    xdotool windowfocus "$box"
    sleep 0.2
    xdotool key y
    sleep 0.5
}

# Opens a file through the real Open dialog; with a second argument, first
# answers Open's question about unsaved changes with that key.
open_file() {
    xdotool windowfocus "$WIN"
    xdotool key alt+f
    sleep 0.3
    xdotool key o
    if [ $# -gt 1 ]; then
        local box
        box=$(wait_window "File Save Confirmation") || fail "Open did not ask about the unsaved changes"
        xdotool windowfocus "$box"
        sleep 0.2
        xdotool key "$2"
    fi
    local dialog
    dialog=$(wait_window "Open") || fail "the Open dialog did not appear"
    xdotool windowfocus "$dialog"
    sleep 0.3
    xdotool type --delay 10 "$1"
    xdotool key Return
    wait_window "$(basename "$1") - Tagquill" >/dev/null || fail "$1 did not open"
    xdotool windowfocus "$WIN"
    sleep 0.3
}

# Opens the n-th top menu from the keyboard (Alt, then Right n-1 times), its
# first submenu, and chooses that submenu's first item.
pick_first_sample() {
    xdotool windowfocus "$WIN"
    xdotool key alt
    sleep 0.3
    for i in $(seq $(($1 - 1))); do xdotool key Right; done
    sleep 0.2
    xdotool key Down
    sleep 0.3
    xdotool key Right
    sleep 0.3
    xdotool key Return
    sleep 0.3
}

# Ends the program through File > Exit and expects status 0.
exit_from_menu() {
    xdotool windowfocus "$WIN"
    xdotool key alt+f
    sleep 0.3
    xdotool key x
    expect_exit_0 "$1"
}
