# Sourced by run.sh: Save under the limits a user or an administrator sets on
# the running program (prlimit), through the real window.

# A file-size limit: the Save that would pass it fails with its reason; the
# program lives on with the text unsaved, and the old file is whole.
awk 'BEGIN { for (i = 0; i < 100; i++) printf "%079d\r\n", i }' >"$OUT/limited.cfm"  # 8100 bytes
cp "$OUT/limited.cfm" "$OUT/limited-before.cfm"
start_app
open_file "$OUT/limited.cfm"
prlimit --pid "$APP" --fsize=8192 || fail "could not set the file-size limit"
xdotool type --delay 5 "$(printf 'X%.0s' $(seq 100))"
save_yes "$OUT/limited.cfm"
BOX=$(wait_window "File Save Error") || fail "a Save past the file-size limit did not fail with a message"
kill -0 "$APP" 2>/dev/null || fail "a Save past the file-size limit ended the program"
import -window "$BOX" "$OUT/file-size-limit.png" 2>>"$LOG"
xdotool windowfocus "$BOX"
sleep 0.2
xdotool key Return
sleep 0.3
cmp "$OUT/limited.cfm" "$OUT/limited-before.cfm" || fail "the failed Save changed the file"
# The typed text is still there: 20 fewer characters fit, and are saved.
xdotool windowfocus "$WIN"
for i in $(seq 20); do xdotool key BackSpace; done
save_yes "$OUT/limited.cfm"
{ printf 'X%.0s' $(seq 80); cat "$OUT/limited-before.cfm"; } >"$OUT/expected-limited.cfm"
cmp "$OUT/limited.cfm" "$OUT/expected-limited.cfm" || fail "the text kept after the failed Save was not saved"
note "ok: a file-size limit is a save failure"
exit_from_menu "Save under a file-size limit"

# A memory limit: the Save of a large document under it writes the text piece
# by piece, far below what a copy of the text would take.
awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "<cfset line = %08d>\r\n", i }' >"$OUT/large.cfm"  # 24 MB
start_app
open_file "$OUT/large.cfm"
xdotool type --delay 20 "Y"
sleep 0.3
VMSIZE=$(awk '/^VmSize:/ { print $2 * 1024 }' "/proc/$APP/status")
prlimit --pid "$APP" --as=$((VMSIZE + (16 << 20))) || fail "could not set the memory limit"
save_yes "$OUT/large.cfm"
for i in $(seq 100); do [ "$(head -c 1 "$OUT/large.cfm")" = Y ] && break; sleep 0.1; done
kill -0 "$APP" 2>/dev/null || fail "a Save under a memory limit ended the program"
{ printf 'Y'; awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "<cfset line = %08d>\r\n", i }'; } >"$OUT/expected-large.cfm"
cmp "$OUT/large.cfm" "$OUT/expected-large.cfm" || fail "the Save under a memory limit did not write the text"
note "ok: a large document saves under a memory limit"
exit_from_menu "Save under a memory limit"
