# The program on a desktop, checked from outside: the outer size of the main
# window with and without a window manager, and what the splash and the About
# window show the desktop: no title, no icon, no task bar entry, one size. Sourced by run.sh with the window
# manager running; leaves it running.

# "width height" of a window's client area.
client_size() { xwininfo -id "$1" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w, h }'; }

# "left right top bottom" of the frame the window manager put around a window.
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS(CARDINAL) = //p' | tr -d ,; }

# Waits until the frame and the client together are 800 x 600 (12000 x 9000
# twips): the size is set again once the frame is known.
expect_outer_size() {
    local l r t b w h
    for i in $(seq 100); do
        read -r l r t b <<<"$(frame_extents "$WIN")"
        read -r w h <<<"$(client_size "$WIN")"
        [ -n "$l" ] && [ $((w + l + r)) = 800 ] && [ $((h + t + b)) = 600 ] && break
        sleep 0.1
    done
    [ -n "$l" ] || fail "the window manager put no frame around the main window"
    [ $((w + l + r))x$((h + t + b)) = 800x600 ] ||
        fail "outer size $((w + l + r))x$((h + t + b)) (client ${w}x$h, frame $l $r $t $b), not 800x600"
    note "ok: outer size 800x600 with a window manager (client ${w}x$h, frame $l $r $t $b)"
}

# The splash and the About window are one X window: no title text and no icon
# (Qt would name an untitled window after the program and give it the
# program's icon). openbox puts a default icon of its own on a window that
# has none and whose parent is not mapped yet, as the splash's is not: with
# "own" only the program's icon is looked for.
expect_untitled() {
    xprop -id "$1" WM_NAME | grep -qx 'WM_NAME(STRING) = ' || fail "$2: $(xprop -id "$1" WM_NAME)"
    xprop -id "$1" _NET_WM_NAME | grep -qx '_NET_WM_NAME(UTF8_STRING) = ' || fail "$2: $(xprop -id "$1" _NET_WM_NAME)"
    if [ "${3:-}" = own ]; then
        xprop -id "$1" _NET_WM_ICON | grep -q 'Icon (32 x 32)' && fail "$2 carries the program's icon"
    else
        xprop -id "$1" _NET_WM_ICON | grep -q 'not found' || fail "$2 carries an icon"
    fi
    note "ok: $2 has no title text and no icon"
}

# Shown, it is off the task bar, of one size, and cannot stay minimized.
expect_fixed_off_taskbar() {
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "$2: $(xprop -id "$1" _NET_WM_STATE)"
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | grep -q -e MAXIMIZE -e RESIZE &&
        fail "$2 may be resized: $(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)"
    local min max
    min=$(xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*minimum size: //p')
    max=$(xprop -id "$1" WM_NORMAL_HINTS | sed -n 's/.*maximum size: //p')
    [ -n "$min" ] && [ "$min" = "$max" ] || fail "$2: minimum size '$min', maximum '$max'"
    xdotool windowminimize "$1"
    sleep 0.5
    for w in "$1" "$WIN"; do
        xwininfo -id "$w" | grep -q 'IsViewable' || fail "$2: minimizing it left window $w hidden"
    done
    note "ok: $2 is off the task bar, $min, and comes back from a minimize with the main window"
}

# 7. Without a window manager there is no frame: the client keeps 800 x 600.
stop_wm
start_app
[ -z "$(frame_extents "$WIN")" ] || fail "a frame without a window manager"
[ "$(client_size "$WIN")" = "800 600" ] || fail "without a window manager the window is $(client_size "$WIN")"
note "ok: 800x600 without a window manager"
exit_from_menu "File > Exit without a window manager"

# 8. With one: the outer size, the splash, the About window and screenshots.
start_wm
start_app
expect_outer_size
SPLASH=""
for w in $(xdotool search --pid "$APP" 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG && SPLASH=$w
done
[ -n "$SPLASH" ] || fail "no splash window"
expect_untitled "$SPLASH" "the splash" own
import -frame -window "$WIN" "$OUT/main-window.png" 2>>"$LOG" || fail "no screenshot of the main window"
xdotool key alt+a
sleep 0.3
xdotool key Return
ABOUT=$(other_window) || fail "the About window did not open"
sleep 0.3
expect_untitled "$ABOUT" "the About window"
expect_fixed_off_taskbar "$ABOUT" "the About window"
import -frame -window "$ABOUT" "$OUT/about-window.png" 2>>"$LOG" || fail "no screenshot of the About window"
xdotool key Escape
sleep 0.3
exit_from_menu "File > Exit with a window manager"
