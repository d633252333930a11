#!/usr/bin/env bash
# install-deps.sh run|test: installs with apt-get whatever is missing of the
# packages that running the editor needs, or of those that building and
# running every test needs as well. Uses sudo when not run as root.
set -euo pipefail
run=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev librtmidi-dev
     libasound2-dev libjack-jackd2-dev jackd2 libsqlite3-dev fonts-dejavu-core fonts-dejavu-extra)
# The last line: the virtual machine of the ALSA tests (scripts/alsa-vm.sh).
test=("${run[@]}" libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang
      libclang-rt-14-dev jq valgrind dpkg-dev python3 lintian appstream
      qemu-system-x86 busybox-static xz-utils cpio)
case "${1:-}" in
    run) packages=("${run[@]}") ;;
    test) packages=("${test[@]}") ;;
    *) echo "usage: install-deps.sh run|test" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo=()
    ((EUID == 0)) || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
