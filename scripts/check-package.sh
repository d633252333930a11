#!/usr/bin/env bash
# check-package.sh BUILD_DIR: makes the Debian package from a built tree and
# checks that it holds the programs, the icon and the menu entry, and that it
# depends on the libraries the programs link, as dpkg-shlibdeps found them.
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
for file in ./usr/bin/tonewright ./usr/bin/tonewright-sim ./usr/bin/tonewright-bank \
            ./usr/share/icons/hicolor/128x128/apps/tonewright.png ./usr/share/applications/tonewright.desktop; do
    grep -qx -- "$file" <<<"$contents" || { echo "missing from the package: $file" >&2; fail=1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 librtmidi6 libjack; do
    grep -q "\b$library" <<<"$depends" || { echo "no dependency on $library: $depends" >&2; fail=1; }
done
exit $fail
