#!/bin/sh
# pendrio loads libcarvotools from its own folder at start and does not start without it.
# usage: check_linkage.sh <pendrio>
set -eu
program=$1
dynamic=$(readelf -d "$program")
echo "$dynamic" | grep -q 'NEEDED.*\[libcarvotools\.so\]' || { echo "pendrio does not need libcarvotools.so" >&2; exit 1; }
runpath=$(echo "$dynamic" | sed -n 's/.*R\(UN\)\{0,1\}PATH.*\[\(.*\)\]/\2/p')
[ "$runpath" = '$ORIGIN' ] || { echo "pendrio's library path is '$runpath', not \$ORIGIN alone" >&2; exit 1; }

alone=$(mktemp -d)
trap 'rm -rf "$alone"' EXIT
cp "$program" "$alone/"
status=0
QT_QPA_PLATFORM=offscreen timeout 20 "$alone/pendrio" >"$alone/out" 2>&1 || status=$?
if [ "$status" -ne 127 ] || ! grep -q 'libcarvotools.so' "$alone/out"; then
  echo "pendrio without libcarvotools.so: exit $status" >&2
  cat "$alone/out" >&2
  exit 1
fi
echo "pendrio refuses to start without libcarvotools.so"
