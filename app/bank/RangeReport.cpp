/*
 * Builds one line of text about the given slots whose records hold out-of-range values: how many
 * there are, and the details of the first one found. The bank is only read.
 */
#include "app/bank/RangeReport.h"

#include "patch/Parameters.h"

namespace tw::app {

namespace {

// "Dist 125, range 0–99"; an array's element by its number, "Level (tap 3)
// 140, range 0–99".
std::string Described(const OutOfRange& found, const std::function<QString(std::string_view)>& caption) {
    const ValueRange range = RangeOf(*found.parameter);
    std::string text = caption(found.parameter->name).toStdString();
    // Elements count from 0 here and from 1 for the user, so element 2 reads "(tap 3)".
    if (found.field.element == Element::Tap) text += " (tap " + std::to_string(found.element + 1) + ")";
    if (found.field.element == Element::ModSlot) text += " (modulation " + std::to_string(found.element + 1) + ")";
    return text + " " + std::to_string(found.value) + ", range " + std::to_string(range.min) + "–" +
           std::to_string(range.max);
}

}  // namespace

std::string RangeReport(const std::string& what, const BankDocument& bank, const std::vector<int>& given,
                        const std::function<QString(std::string_view)>& caption) {
    int patches = 0;
    std::string first;
    for (const int slot : given) {
        const std::optional<OutOfRange> found = FirstOutOfRange(bank[slot]);
        if (!found) continue;
        // Only the first hit is described, in the order of the given slots; later ones are just
        // counted. If slots 4 and 9 fail, the count is 2 and the text names patch 4. A slot listed
        // twice counts twice.
        if (patches++ == 0) first = "patch " + std::to_string(slot) + ": " + Described(*found, caption);
    }
    if (patches == 0) return {};
    return what + ": " + std::to_string(patches) + (patches == 1 ? " patch holds" : " patches hold") +
           " values outside the unit's ranges; " + first;
}

}  // namespace tw::app
