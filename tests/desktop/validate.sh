#!/usr/bin/env bash
# The shipped launcher, file type and metainfo as the desktop's own
# validators see them; skipped (77) where the validators are not installed.
set -euo pipefail
src=$1
missing=()
for tool in desktop-file-validate appstreamcli xmllint; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$src/desktop/kinvex.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$src/desktop/org.kinvex.Kinvex.metainfo.xml"
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "$src/desktop/kinvex-gedcom.xml"
fi
if [ ${#missing[@]} -eq 3 ]; then
  echo "skipped: none of ${missing[*]} is installed"
  exit 77
fi
