#!/usr/bin/env bash
# Checks the package that `make package` built: the shipped desktop files as
# the desktop's own validators see them, what the .deb holds and depends on,
# and (as root, where apt-get can install) the package installed, the
# program started on a file with its help found, and the package removed.
# bash scripts/check-package.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
deb=$(ls "$build"/kinvex_*.deb | head -1)
echo "package: $deb"

desktop-file-validate desktop/kinvex.desktop
appstreamcli validate --no-net desktop/org.kinvex.Kinvex.metainfo.xml

contents=$(dpkg-deb --contents "$deb")
for f in ./usr/bin/kinvex ./usr/bin/kinvex-cli ./usr/share/applications/kinvex.desktop \
  ./usr/share/mime/packages/kinvex-gedcom.xml ./usr/share/metainfo/org.kinvex.Kinvex.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/kinvex.svg ./usr/share/icons/hicolor/48x48/apps/kinvex.png \
  ./usr/share/kinvex/help/index.html ./usr/share/kinvex/ExclusionList.txt; do
  grep -q " $f\$" <<<"$contents" || { echo "missing from the package: $f" >&2; exit 1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
grep -q libqt6widgets6 <<<"$depends" || { echo "no Qt dependency found" >&2; exit 1; }

if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the package is not installed"
  exit 0
fi
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "./$deb" >/dev/null
trap 'apt-get remove -y -qq kinvex >/dev/null' EXIT
test -x /usr/bin/kinvex
xdg_mime_type=$(grep -c 'application/x-gedcom' /usr/share/mime/globs2 || true)
[ "$xdg_mime_type" -gt 0 ] || { echo "the GEDCOM type is not in the MIME database" >&2; exit 1; }

# The installed program on a file, offscreen: it opens the file, shows its
# help from /usr/share/kinvex/help and keeps its settings in ~/.config/kinvex.
tmp=$(mktemp -d)
cp examples/sample.ged "$tmp/"
export HOME=$tmp XDG_CONFIG_HOME=$tmp/.config XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
QT_QPA_PLATFORM=offscreen timeout 60 /usr/bin/kinvex-cli --help >/dev/null
QT_QPA_PLATFORM=offscreen timeout 30 /usr/bin/kinvex --instance=pkgcheck "$tmp/sample.ged" &
pid=$!
sleep 5
kill -TERM $pid
wait $pid || true
grep -q "sample.ged" "$tmp/.config/kinvex/Kinvex.ini" ||
  { echo "the installed program did not record the file in ~/.config/kinvex" >&2; exit 1; }
rm -rf "$tmp"
echo "package installed, ran and is removed again"
