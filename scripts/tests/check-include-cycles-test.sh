#!/usr/bin/env bash
# The include circle check passes on a tree without circles and fails on a
# planted one, through headers or through an implementation file.
set -uo pipefail
check="$(dirname "$0")/../check-include-cycles.py"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/{app,midi}
plant() { echo "$2" > "$tree/$1"; }
expect() {
    python3 "$check" "$tree" > /dev/null
    local got=$?
    if [[ $got -ne $1 ]]; then echo "expected $1, got $got: $2"; exit 1; fi
}
plant midi/Midi.h '#pragma once'
plant app/Main.h '#include "midi/Midi.h"'
plant app/Device.h '#pragma once'
plant app/Main.cpp '#include "app/Main.h"
#include "app/Device.h"'
expect 0 "one way"
plant app/Device.cpp '#include "app/Main.h"'
expect 1 "a window's file including the main window's header"
rm "$tree/app/Device.cpp"
plant midi/Midi.h '#include "app/Main.h"'
expect 1 "two headers including each other"
echo "The include circle check catches every planted circle."
