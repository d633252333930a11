/*
 * Corrects a copy of a patch record and gathers one note for each correction, then joins such
 * notes into one line of text; the caller's record stays as it was.
 */
#include "editor/DisplayRules.h"

#include <algorithm>

#include "editor/ConfigLayout.h"
#include "patch/Config.h"
#include "patch/ConfigSections.h"

namespace tw::editor {

ShownRecordResult ShownRecord(const PatchRecord& record) {
    ShownRecordResult shown{record, {}};
    PatchRecord& p = shown.record;
    if (p.QuadConfig >= kConfigCount) {
        const int last = kConfigCount - 1;
        shown.notes.push_back("configuration " + std::to_string(p.QuadConfig) + " is not one of the unit's; stored as " +
                              kConfigNames[last]);
        p.QuadConfig = static_cast<std::uint8_t>(last);
    }
    // This has to follow the configuration's correction, because it works on the corrected copy: a
    // stored configuration 9 is judged as 7, and kConfigNames is indexed inside its range.
    if (const std::uint8_t mode = ShownDelayMode(p); mode != p.DelayMode) {
        shown.notes.push_back(std::string("Multitap is not available in ") + kConfigNames[p.QuadConfig] +
                              "; stored as Mono");
        p.DelayMode = mode;
    }
    auto* const end = std::find(p.Name, p.Name + kNameChars, std::uint8_t{0});
    // A name that fills kNameChars has no zero, so end is the array's end, the range is empty and
    // nothing is cleared.
    if (std::any_of(end, p.Name + kNameChars, [](std::uint8_t b) { return b != 0; })) {
        shown.notes.push_back("the bytes after the name's end are cleared");
        std::fill(end, p.Name + kNameChars, std::uint8_t{0});
    }
    return shown;
}

std::string ShownRecordAnnouncement(int n, const std::vector<std::string>& notes) {
    std::string text = "Patch " + std::to_string(n) + ": ";
    for (std::size_t i = 0; i < notes.size(); ++i) text += (i ? ". " : "") + notes[i];
    return text;
}

}  // namespace tw::editor
