#!/usr/bin/env bash
# The layer check passes on a clean tree and fails on each planted fault.
set -uo pipefail
check="$(dirname "$0")/../check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{common,patch,sysex,midi,files,editor,forms,tools/bank/tests,app}
plant() { find "$tree" -type f -delete; mkdir -p "$(dirname "$tree/$1")"; echo "$2" > "$tree/$1"; }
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
plant editor/Display.cpp '#include "patch/Parameters.h"'
expect 0 "editor including the core"
plant editor/Display.cpp '#include "app/Main.h"'
expect 1 "editor including app"
plant editor/tests/Show.cpp '#include "midi/Midi.h"'
expect 1 "editor including midi"
plant forms/Form.cpp '#include "forms/Font.h"'
expect 0 "forms including its own headers"
plant forms/tests/FormTest.cpp '#include "testing/QtApp.h"'
expect 0 "a forms test including the shared fixtures"
plant forms/Form.cpp '#include "common/Log.h"'
expect 1 "forms including the project"
plant tools/bank/Show.cpp '#include "patch/Parameters.h"'
expect 0 "a tool including the core"
plant tools/bank/Show.cpp '#include "editor/BarCatalogue.h"'
expect 1 "a tool including editor"
plant tools/bank/tests/ShowTest.cpp '#include "forms/Form.h"'
expect 1 "a tool's test including forms"
plant tools/sim/Sim.cpp '#include "app/Main.h"'
expect 1 "a tool including app"
plant tools/bank/CMakeLists.txt 'target_link_libraries(tonewright-bank PRIVATE tonewright_editor_model)'
expect 1 "a tool linking the editor"
echo "The layer check catches every planted fault."
