#!/bin/sh
# The library's dynamic symbol table holds exactly the expected entry points.
# usage: check_exports.sh <libcarvotools.so> <expected list>
set -eu
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
# The linker's own section markers are not entry points.
nm -D --defined-only "$1" | awk '{print $NF}' | grep -Ev '^(__bss_start|_edata|_end)$' |
  LC_ALL=C sort -u >"$actual"
if ! LC_ALL=C sort -u "$2" | diff -u - "$actual"; then
  echo "exported symbols differ from $2 (- expected, + exported)" >&2
  exit 1
fi
echo "exports match: $(wc -l <"$actual") symbols"
