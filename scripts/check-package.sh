#!/usr/bin/env bash
# check-package.sh BUILD_DIR: makes the Debian package from a built tree and
# checks that it holds the programs, their manual pages, the icons, the menu
# entry and the AppStream metainfo, that it depends on the libraries the
# programs link, as dpkg-shlibdeps found them, that lintian finds no error and
# no warning in it, and that appstreamcli finds the metainfo valid.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
deb=$(echo "$work"/tonewright_*.deb)
[[ -f $deb ]] || { echo "no package made in $work" >&2; exit 1; }
fail=0
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
metainfo=./usr/share/metainfo/io.github.tonewright.tonewright.metainfo.xml
files=(./usr/share/applications/tonewright.desktop "$metainfo" ./usr/share/icons/hicolor/scalable/apps/tonewright.svg
       ./usr/share/doc/tonewright/copyright ./usr/share/doc/tonewright/changelog.gz
       ./usr/libexec/tonewright/tonewright-jack-watch)
for program in tonewright tonewright-sim tonewright-bank; do
    files+=("./usr/bin/$program" "./usr/share/man/man1/$program.1.gz")
done
for size in 16 22 24 32 48 64 128 256; do files+=("./usr/share/icons/hicolor/${size}x$size/apps/tonewright.png"); done
for file in "${files[@]}"; do
    grep -qx -- "$file" <<<"$contents" || { echo "missing from the package: $file" >&2; fail=1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libjack; do
    grep -q "\b$library" <<<"$depends" || { echo "no dependency on $library: $depends" >&2; fail=1; }
done
# Infos are no fault: lintian says them of much of Debian.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { echo "lintian finds faults in the package:" >&2; grep -v '^I: ' "$work/lintian.log" >&2; fail=1; }
dpkg-deb --extract "$deb" "$work/root"
appstreamcli validate --no-net "$work/root/$metainfo" >"$work/appstream.log" 2>&1 ||
    { echo "appstreamcli finds the metainfo invalid:" >&2; cat "$work/appstream.log" >&2; fail=1; }
exit $fail
