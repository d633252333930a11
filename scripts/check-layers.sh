#!/usr/bin/env bash
# Fails when a file of the core (the folders shared by the editor, the
# command-line tools and the window-free tests) includes a window header or
# names a Qt library: the core must build and run without a display. Inside
# the core, includes run one way: the codec (common, patch, sysex, files)
# reaches no MIDI code, patch reaches none of sysex and files, and common
# none of the others, the exploration tools only the patch. Outside it, the editor reaches neither app nor midi,
# the form layer nothing of the project, and the tools nothing of editor,
# forms or app.
set -uo pipefail
# The tree to check: the project, unless told (the check's own test plants faults).
cd "${1:-$(dirname "$0")/..}"
core=(common patch sysex midi files collection explore)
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

# folder: the core folders its sources must not include
rules=("common:patch|sysex|midi|files|collection" "patch:sysex|midi|files|collection" "sysex:midi|files|collection"
       "files:midi|collection" "collection:midi"
       "explore:sysex|midi|files|collection")
status=0
for rule in "${rules[@]}"; do
    folder=${rule%%:*} banned=${rule#*:}
    [[ -d $folder ]] || continue
    wrong=$(grep -rnE "#include *\"($banned)/" "$folder" --include='*.h' --include='*.cpp' | grep -v '/tests/')
    if [[ -n $wrong ]]; then
        echo "$folder reaches into $banned:"
        echo "$wrong"
        status=1
    fi
done
# Outside the core: the editor reaches neither the application nor the MIDI
# layer, and the command-line tools nothing of the windows (tests included).
rules=("editor:app|midi" "tools:editor|forms|app")
for rule in "${rules[@]}"; do
    folder=${rule%%:*} banned=${rule#*:}
    [[ -d $folder ]] || continue
    wrong=$(grep -rnE "#include *\"($banned)/" "$folder" --include='*.h' --include='*.cpp')
    if [[ -n $wrong ]]; then
        echo "$folder reaches into $banned:"
        echo "$wrong"
        status=1
    fi
done
if [[ -d tools ]] && grep -rnE 'tonewright_(forms|editor|app)|Qt6?::' tools --include=CMakeLists.txt; then
    echo "A command-line tool links the windows"
    status=1
fi
# The form layer stands on Qt alone: its sources include nothing of the
# project but its own headers (its tests use the shared fixtures).
if [[ -d forms ]]; then
    wrong=$(grep -rnE '#include *"[A-Za-z0-9_]+/' forms --include='*.h' --include='*.cpp' | grep -v '/tests/' |
                grep -vE '#include *"forms/')
    if [[ -n $wrong ]]; then
        echo "forms reaches into the project:"
        echo "$wrong"
        status=1
    fi
fi
# Only the MIDI library links RtMidi.
if grep -rnE 'RTMIDI|rtmidi' common patch sysex files --include=CMakeLists.txt; then
    echo "The codec links a MIDI library"
    status=1
fi
((status)) && exit 1
echo "The core (${present[*]}) includes and links nothing of the windows; its layers include one way;" \
     "editor, forms and tools include only what their layers allow."
