#!/usr/bin/env bash
# The layer check passes on a clean tree and fails on each planted fault.
set -uo pipefail
check="$(dirname "$0")/../check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{common,patch,sysex,midi,files}
plant() { rm -rf "$tree"/*/*; echo "$2" > "$tree/$1"; }
expect() {
    bash "$check" "$tree" > /dev/null
    local got=$?
    if [[ $got -ne $1 ]]; then echo "expected $1, got $got: $2"; exit 1; fi
}
plant sysex/Ok.cpp '#include "patch/PatchBank.h"'
expect 0 "sysex including patch"
plant midi/Ok.cpp '#include "sysex/Messages.h"'
expect 0 "midi including sysex"
plant sysex/Send.cpp '#include "midi/Midi.h"'
expect 1 "sysex including midi"
plant patch/Image.cpp '#include "sysex/SysEx.h"'
expect 1 "patch including sysex"
plant files/Load.cpp '#include <QFile>'
expect 1 "files including Qt"
plant sysex/CMakeLists.txt 'target_link_libraries(x PUBLIC PkgConfig::RTMIDI)'
expect 1 "the codec linking RtMidi"
echo "The layer check catches every planted fault."
