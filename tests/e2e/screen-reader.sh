#!/bin/bash
# A screen reader's session, as when Orca runs: run by run.sh inside
# dbus-run-session, with DISPLAY set. Starts the accessibility bus, says a
# screen reader is on (org.a11y.Status ScreenReaderEnabled), and lets a
# python3-pyatspi client start the program and read and edit it.
# Usage: screen-reader.sh <tagquill binary> <log file>
set -u
BIN=$1
LOG=$2
/usr/libexec/at-spi-bus-launcher --launch-immediately >>"$LOG" 2>&1 &
LAUNCHER=$!
trap 'kill $LAUNCHER 2>/dev/null; wait 2>/dev/null' EXIT
for i in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >>"$LOG" 2>&1 || {
    echo "FAIL: could not set org.a11y.Status ScreenReaderEnabled" >>"$LOG"
    exit 1
}
# The bridge must come up from the status alone, not from a forcing variable.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$BIN" "$LOG"
