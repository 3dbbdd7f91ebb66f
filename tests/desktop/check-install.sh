#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what the desktop gets: the entry
# passes the file and names both MIME types, and the shared-mime-info description of both
# formats compiles, with their globs and the magic "Start".
# Usage: check-install.sh <build-dir> <work-dir>
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "desktop: FAIL: $*" >&2
  exit 1
}
cmake --install "$build" --prefix "$work/prefix" >/dev/null
share="$work/prefix/share"
entry="$share/applications/quila.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Exec=quila %f' "$entry" || fail "the desktop entry does not pass the file"
grep -qx 'MimeType=application/x-quila-drawing;application/x-quila-points;' "$entry" ||
  fail "the desktop entry does not name both formats"
[ -f "$share/mime/packages/quila.xml" ] || fail "no MIME description installed"
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "the MIME description does not compile"
for glob in 'application/x-quila-drawing:\*\.qsk' 'application/x-quila-drawing:\*\.QSK' \
  'application/x-quila-points:\*\.pti' 'application/x-quila-points:\*\.PTI'; do
  grep -q "$glob" "$share/mime/globs2" || fail "no glob $glob"
done
# The compiled magic: a section per type, each matching "Start" at offset 0.
for type in x-quila-drawing x-quila-points; do
  grep -aA1 "^\[40:application/$type\]" "$share/mime/magic" | grep -aq 'Start' ||
    fail "no magic Start for $type"
done
echo "desktop: 1 passed, 0 failed"
