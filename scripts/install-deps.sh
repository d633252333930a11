#!/usr/bin/env bash
# Installs with apt-get whatever of the build and test packages is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev librtmidi-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth jackd2
          fonts-dejavu-core fonts-dejavu-extra)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
