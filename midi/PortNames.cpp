/*
 * Finds direction words by scanning a port name from left to right and cutting each one out in
 * place, and tells the editor's own ports by the part of the name before the colon.
 */
#include "midi/PortNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tw::midi {

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsSeparator(char c) { return c == ' ' || c == '_' || c == '-' || c == ':' || c == '/' || c == '.'; }

// The sizes are compared first because std::equal here reads word for as many characters as w has.
// Only word is lowered, so kWords must stay in lower case.
bool IsDirectionWord(std::string_view word) {
    static constexpr std::array<std::string_view, 6> kWords = {"in", "out", "input", "output", "capture",
                                                               "playback"};
    return std::any_of(kWords.begin(), kWords.end(), [word](std::string_view w) {
        return w.size() == word.size() && std::equal(w.begin(), w.end(), word.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

bool Encloses(char open, char close) { return (open == '(' && close == ')') || (open == '[' && close == ']'); }

}  // namespace

std::string JackDeviceName(std::string_view portName) {
    std::string name(portName);
    std::size_t i = 0;
    while (i < name.size()) {
        if (!IsWordChar(name[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < name.size() && IsWordChar(name[end])) ++end;
        // A whole run of letters and digits is compared, so the "in" of "main" or "in1" stays.
        if (!IsDirectionWord(std::string_view(name).substr(i, end - i))) {
            i = end;
            continue;
        }
        std::size_t begin = i;
        // Brackets go only as a matching pair: in "Synth (in)" the cut widens to "(in)", then
        // takes the space, and leaves "Synth".
        if (begin > 0 && end < name.size() && Encloses(name[begin - 1], name[end])) {
            --begin;
            ++end;
        }
        // The separators before the word go with it; at the start of the
        // name, those after it.
        if (begin > 0) {
            while (begin > 0 && IsSeparator(name[begin - 1])) --begin;
        } else {
            while (end < name.size() && IsSeparator(name[end])) ++end;
        }
        name.erase(begin, end - begin);
        // The text after the cut has moved down to begin, so the scan goes on there.
        i = begin;
    }
    return name;
}

bool IsClientPort(std::string_view portName, std::string_view client) {
    // Without a colon find gives npos, and the whole name counts as the owner.
    const std::string_view owner = portName.substr(0, portName.find(':'));
    if (owner.substr(0, client.size()) != client) return false;
    const std::string_view rest = owner.substr(client.size());
    if (rest.empty()) return true;
    // The size test turns away a bare "client-", for which all_of would be true over no
    // characters.
    return rest.size() > 1 && rest[0] == '-' &&
           std::all_of(rest.begin() + 1, rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace tw::midi
