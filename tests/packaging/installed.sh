#!/bin/bash
# The program as users install it: the desktop entry and metadata validate,
# `cmake --install` lays out <prefix>/lib/tagquill with a relative symlink in
# <prefix>/bin, the .deb holds the same layout under /usr, and the installed
# program started through its symlink finds its library and fills its menus.
# Usage: installed.sh <build folder> <output folder> <packaging folder>
set -u
BUILD=$1
OUT=$2
PACKAGING=$3
PREFIX="$OUT/prefix"
BIN="$PREFIX/bin/tagquill"
. "$(dirname "$0")/../e2e/common.sh"

desktop-file-validate "$PACKAGING/org.tagquill.Tagquill.desktop" >>"$LOG" 2>&1 || fail "desktop-file-validate"
appstreamcli validate --no-net "$PACKAGING/org.tagquill.Tagquill.metainfo.xml" >>"$LOG" 2>&1 || fail "appstreamcli validate"
# It opens the file it is given, and names the types it opens, ColdFusion's own among them.
grep -qx 'Exec=tagquill %f' "$PACKAGING/org.tagquill.Tagquill.desktop" || fail "the desktop entry passes no file"
grep -q '^MimeType=.*text/x-coldfusion;' "$PACKAGING/org.tagquill.Tagquill.desktop" || fail "no MimeType for CFML"
grep -q 'glob pattern="\*.cfm"' "$PACKAGING/org.tagquill.Tagquill.mime.xml" || fail "no *.cfm in the MIME definition"
note "ok: desktop entry and metadata validate"

# Checks the layout below a prefix: executable, library folders, symlink, share/.
check_layout() {
    local root=$1
    [ -x "$root/lib/tagquill/tagquill" ] || fail "$root/lib/tagquill/tagquill missing"
    [ "$(readlink "$root/bin/tagquill")" = "../lib/tagquill/tagquill" ] || fail "$root/bin/tagquill is not the relative symlink"
    local folders
    folders=$(find "$root/lib/tagquill/Functions" "$root/lib/tagquill/Tags" -mindepth 1 -maxdepth 1 -type d | wc -l)
    [ "$folders" = 22 ] || fail "$root: $folders category folders, not 22"
    for f in "$root"/lib/tagquill/Functions/* "$root"/lib/tagquill/Tags/* "$root/lib/tagquill/Code" "$root/lib/tagquill/Documentation"; do
        [ -n "$(ls -A "$f")" ] || fail "$f is empty"
    done
    for f in share/applications/org.tagquill.Tagquill.desktop share/metainfo/org.tagquill.Tagquill.metainfo.xml \
             share/icons/hicolor/scalable/apps/org.tagquill.Tagquill.svg share/icons/hicolor/32x32/apps/org.tagquill.Tagquill.png \
             share/mime/packages/org.tagquill.Tagquill.xml; do
        [ -f "$root/$f" ] || fail "$root/$f missing"
    done
}

rm -rf "$PREFIX"
cmake --install "$BUILD" --prefix "$PREFIX" >>"$LOG" 2>&1 || fail "cmake --install"
check_layout "$PREFIX"
note "ok: install layout"

# The desktop's view of the installed prefix: its MIME database built, a .cfm
# file is text/x-coldfusion and the program the candidate to open it.
update-mime-database "$PREFIX/share/mime" >>"$LOG" 2>&1 || fail "update-mime-database"
printf '<cfoutput>#Now()#</cfoutput>\n' >"$OUT/x.cfm"
desktop_env() { env XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$PREFIX/share:/usr/share" XDG_DATA_HOME="$OUT/xdg-data" \
                    XDG_CONFIG_HOME="$OUT/xdg-config" "$@"; }
TYPE=$(desktop_env xdg-mime query filetype "$OUT/x.cfm")
[ "$TYPE" = text/x-coldfusion ] || fail "xdg-mime calls a .cfm file '$TYPE'"
HANDLER=$(desktop_env xdg-mime query default text/x-coldfusion)
[ "$HANDLER" = org.tagquill.Tagquill.desktop ] || fail "the handler of text/x-coldfusion is '$HANDLER'"
note "ok: xdg-mime: .cfm is text/x-coldfusion, opened by org.tagquill.Tagquill.desktop"

rm -rf "$BUILD/package"
cmake --build "$BUILD" --target package >>"$LOG" 2>&1 || fail "building the .deb"
DEB=$(ls "$BUILD"/package/*.deb 2>/dev/null | head -1)
[ -n "$DEB" ] || fail "no .deb built"
rm -rf "$OUT/deb"
dpkg -x "$DEB" "$OUT/deb" || fail "dpkg -x"
check_layout "$OUT/deb/usr"
DEPENDS=$(dpkg-deb -f "$DEB" Depends)
for p in libqt6widgets6 fonts-liberation2 fonts-dejavu-core xdg-utils; do
    echo "$DEPENDS" | grep -qw "$p" || fail "the .deb does not depend on $p: $DEPENDS"
done
note "ok: .deb layout"

# Started through its symlink, the program lists every library folder (a
# missing one would end it before the window shows) and the Code menu
# inserts its first sample.
start_app
pick_first_sample 6
save_as "$OUT/installed-sample.cfm"
NAME=$(head -1 "$OUT/installed-sample.cfm" | sed -n 's/^<!--- \(.*\) --->\r$/\1/p')
[ -n "$NAME" ] || fail "no sample header in the document"
# A save adds a line break only where the text does not end with one.
SAMPLE="$PREFIX/lib/tagquill/Code/$NAME.cfm"
{ printf '<!--- %s --->\r\n' "$NAME"; cat "$SAMPLE"; [ -z "$(tail -c 1 "$SAMPLE" | tr -d '\r\n')" ] || printf '\r\n'; } >"$OUT/expected-installed.cfm"
cmp "$OUT/installed-sample.cfm" "$OUT/expected-installed.cfm" || fail "the installed sample was not inserted"
exit_from_menu "the installed program, started through its symlink"

cleanup
exit 0
