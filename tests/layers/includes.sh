#!/bin/bash
# Fails on an #include that runs against the direction of the layers:
# app -> subsystems -> host, widgets -> text (text is the base of all).
# Within the subsystems, editor is the base, document and search build on
# it, and the library on document.
# Usage: includes.sh <src folder>     checks that tree
#        includes.sh --self-test      shows that an upward include fails
set -u

declare -A ALLOWED=(
    [app]="about document editor library search host widgets text syntax"
    [library]="document editor host widgets text"
    [document]="editor host text"
    [search]="editor host text"
    [about]="widgets"
    [editor]="host text"
    [host]=""
    [widgets]="text"
    [text]=""
    [syntax]="text"
)

check() {
    local src=$1 bad=0 file folder target
    while IFS=: read -r file line text; do
        folder=${file#"$src"/}
        folder=${folder%%/*}
        target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^/">]+)\/.*/\1/' <<<"$text")
        # <Qt/...>, <xcb/...> and the like are outside the tree.
        [[ $text == *'<'* ]] && [ ! -d "$src/$target" ] && continue
        [ "$target" = "$folder" ] && continue
        if [ -z "${ALLOWED[$folder]+set}" ]; then
            echo "$file:$line: the folder '$folder' has no place in the layers"
            bad=1
        elif ! grep -qw -- "$target" <<<"${ALLOWED[$folder]}"; then
            echo "$file:$line: $folder may not include $target ($text)"
            bad=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^/">]+/' "$src" --include='*.h' --include='*.cpp')
    return $bad
}

if [ "${1:-}" = "--self-test" ]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    mkdir -p "$tmp/editor" "$tmp/app"
    printf '#include "editor/Panes.h"\n#include "host/Host.h"\n' >"$tmp/editor/Good.cpp"
    printf '#include "editor/Panes.h"\n' >"$tmp/app/Good.cpp"
    check "$tmp" >/dev/null || { echo "FAIL: a tree that keeps the layers was refused"; exit 1; }
    printf '#include <xcb/xcb.h>\n#include <QtCore/QString>\n' >"$tmp/editor/System.cpp"
    check "$tmp" >/dev/null || { echo "FAIL: a system header was taken for a layer"; exit 1; }
    for spelling in '"app/Tagquill.h"' '<app/Tagquill.h>' ' "app/Tagquill.h"'; do
        printf '#include %s\n' "$spelling" >"$tmp/editor/Upward.cpp"
        if check "$tmp" >/dev/null; then
            echo "FAIL: an upward include was not caught: #include $spelling"
            exit 1
        fi
    done
    echo "ok: an upward include is caught, in quotes or in angle brackets"
    exit 0
fi

check "${1:?usage: includes.sh <src folder> | --self-test}" || { echo "FAIL: includes against the layers"; exit 1; }
echo "ok: every include keeps to the layers"
