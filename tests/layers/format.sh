#!/bin/bash
# Fails when a source is not in the shape .clang-format gives it (`make format` mends it).
set -u
cd "${1:?usage: format.sh <source folder>}" || exit 1
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench -name '*.cpp' -o -name '*.h')
# shellcheck disable=SC2086
if ! clang-format --dry-run --Werror $files; then
    echo "FAIL: run 'make format'"
    exit 1
fi
echo "ok: every source is formatted"
