/*
 * Turns the varying port names of MIDI services into names that can be compared, and picks list
 * positions by them. JackDeviceName cuts direction words out of a name, while StableName cuts out
 * number groups that NumbersEnd recognises. FindPort compares names through SameName, first as
 * given and then through StableName, and ChoosePorts calls it for both directions to settle on a
 * pair. The functions share no state, and a failed lookup is -1.
 */
#include "midi/PortNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tw::midi {

namespace {

// The cast matters here and below: the cctype functions are undefined for negative values, which a
// plain char of a non-ASCII name can have.
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsSeparator(char c) { return c == ' ' || c == '_' || c == '-' || c == ':' || c == '/' || c == '.'; }

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Returns i itself when no digit stands there, so callers test for a result beyond their start to
// require at least one digit.
std::size_t Digits(std::string_view name, std::size_t i) {
    while (i < name.size() && IsDigit(name[i])) ++i;
    return i;
}

// Where the service's numbers that start at i end ("20:0" or "[20]", a word
// of their own: before the end, a blank, a colon or a closing bracket); 0
// when no such numbers start there.
std::size_t NumbersEnd(std::string_view name, std::size_t i) {
    std::size_t end = 0;
    if (i < name.size() && name[i] == '[') {
        const std::size_t digits = Digits(name, i + 1);
        if (digits > i + 1 && digits < name.size() && name[digits] == ']') end = digits + 1;
    } else {
        const std::size_t client = Digits(name, i);
        if (client > i && client < name.size() && name[client] == ':') {
            const std::size_t port = Digits(name, client + 1);
            if (port > client + 1) end = port;
        }
    }
    if (end == 0) return 0;
    // Digits that run on into other text are part of the name: "20:0" ends properly in "20:0: MIDI
    // 1", but "20:0x" yields 0.
    const bool alone = end == name.size() || std::isspace(static_cast<unsigned char>(name[end])) ||
                       name[end] == ':' || name[end] == ')' || name[end] == ']';
    return alone ? end : 0;
}

bool IsDirectionWord(std::string_view word) {
    static constexpr std::array<std::string_view, 6> kWords = {"in", "out", "input", "output", "capture",
                                                               "playback"};
    // Only the name's letters are lowered, so the entries of kWords must stay lower case.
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
        // Whole runs of letters and digits are compared, so "input1" or "main" stays untouched.
        if (!IsDirectionWord(std::string_view(name).substr(i, end - i))) {
            i = end;
            continue;
        }
        std::size_t begin = i;
        // Brackets go only as a matching pair directly around the word: "Synth (in) 2" becomes
        // "Synth 2", the blank after the bracket staying to part the words.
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
        // The text after the cut has moved down to begin, so the scan resumes there; a name made
        // only of direction words ends up empty.
        i = begin;
    }
    return name;
}

bool IsClientPort(std::string_view portName, std::string_view client) {
    const std::string_view owner = portName.substr(0, portName.find(':'));
    if (owner.substr(0, client.size()) != client) return false;
    const std::string_view rest = owner.substr(client.size());
    if (rest.empty()) return true;
    // At least one digit must follow the dash: for client "ed", "ed-01:x" matches, but "ed-:x" and
    // "ed2:x" do not.
    return rest.size() > 1 && rest[0] == '-' &&
           std::all_of(rest.begin() + 1, rest.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string StableName(std::string_view name) {
    std::string stable;
    std::size_t i = 0;
    while (i < name.size()) {
        const std::size_t blanks = i;
        while (i < name.size() && std::isspace(static_cast<unsigned char>(name[i]))) ++i;
        // Numbers count only after a blank, so a name that starts with "20:0" keeps it. In "MIDI 1
        // 20:0" the "1" has no colon and stays.
        const std::size_t end = i > blanks ? NumbersEnd(name, i) : 0;
        if (end != 0) {
            i = end;  // the blanks and the numbers go
            continue;
        }
        stable.append(name.substr(blanks, i - blanks));
        if (i < name.size()) stable += name[i++];
    }
    return stable;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The exact pass covers the whole list before the looser one starts. With "A 20:0" and "A 24:0"
// listed, wanted "A 24:0" gives 1, while "A 28:0" gives 0.
int FindPort(const std::vector<std::string>& names, std::string_view wanted) {
    const auto find = [&names](auto matches) {
        const auto it = std::find_if(names.begin(), names.end(), matches);
        return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    };
    if (const int exact = find([wanted](const std::string& n) { return SameName(n, wanted); }); exact >= 0)
        return exact;
    const std::string stable = StableName(wanted);
    return find([&stable](const std::string& n) { return SameName(StableName(n), stable); });
}

PortChoice ChoosePorts(const std::vector<std::string>& ins, const std::vector<std::string>& outs,
                       std::string_view lastIn, std::string_view lastOut) {
    PortChoice choice;
    const int rememberedIn = FindPort(ins, lastIn);
    choice.in = rememberedIn >= 0 ? rememberedIn : ins.empty() ? -1 : 0;
    const int rememberedOut = FindPort(outs, lastOut);
    const int sameName = choice.in >= 0 ? FindPort(outs, ins[choice.in]) : -1;
    // A remembered output wins outright only if its input was found too. With ins A, B and outs B,
    // A, a missing lastIn and lastOut B give in 0 and out 1, both A.
    if (rememberedIn >= 0 && rememberedOut >= 0)
        choice.out = rememberedOut;
    else if (sameName >= 0)
        choice.out = sameName;
    else if (rememberedOut >= 0)
        choice.out = rememberedOut;
    else
        choice.out = outs.empty() ? -1 : 0;
    return choice;
}

}  // namespace tw::midi
