#!/usr/bin/env bash
# Fails when a file of the core (the folders shared by the editor, the
# command-line tools and the window-free tests) includes a window header or
# names a Qt library: the core must build and run without a display.
set -uo pipefail
cd "$(dirname "$0")/.."
core=(common patch sysex midi files)
present=()
for d in "${core[@]}"; do [[ -d $d ]] && present+=("$d"); done
found=$(grep -rnE '#include *[<"]((editor|app|forms)/|Q[A-Za-z]*[>"]|Qt)' "${present[@]}" \
            --include='*.h' --include='*.cpp';
        grep -rnE 'Qt6?::|tonewright_(forms|editor|app)|tw_test_qt' "${present[@]}" \
            --include=CMakeLists.txt)
if [[ -n $found ]]; then
    echo "The core reaches into the windows:"
    echo "$found"
    exit 1
fi
echo "The core (${present[*]}) includes and links nothing of the windows."
