#include "patch/BankDocument.h"

#include <cstring>
#include <map>

namespace tw {

BankDocument::BankDocument() { InitPatchBank(bank_); }

void BankDocument::Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

void BankDocument::Apply(std::string what, ChangeSource source, const SlotRecords& records, Tell tell) {
    std::map<int, const PatchRecord*> latest;
    for (const auto& [slot, record] : records)
        if (slot >= 0 && slot < kBankSize) latest[slot] = &record;
    BankChange change{std::move(what), source, false, {}, {}};
    for (const auto& [slot, record] : latest) {
        change.given.push_back(slot);
        if (std::memcmp(&bank_[slot], record, sizeof *record) == 0) continue;
        change.changed.push_back({slot, bank_[slot], *record});
        bank_[slot] = *record;
    }
    if (!change.changed.empty() || tell == Tell::Always) Notify(std::move(change));
}

void BankDocument::SetPatch(int n, const PatchRecord& record, ChangeSource source, std::string what, Tell tell) {
    Apply(std::move(what), source, {{n, record}}, tell);
}

void BankDocument::SetBank(const PatchBankData& bank, ChangeSource source, std::string what) {
    BankChange change{std::move(what), source, true, {}, {}};
    for (int n = 0; n < kBankSize; ++n) {
        change.given.push_back(n);
        if (std::memcmp(&bank_[n], &bank[n], sizeof bank[n]) == 0) continue;
        change.changed.push_back({n, bank_[n], bank[n]});
    }
    bank_ = bank;
    Notify(std::move(change));
}

// A listener may change the bank again (the display's own rules): that
// change is stored at once but told only once every listener has heard of
// this one, so that all of them hear the changes in the order they happened.
void BankDocument::Notify(BankChange change) {
    pending_.push_back(std::move(change));
    if (pending_.size() > 1) return;  // told by the loop below, already running
    while (!pending_.empty()) {
        for (const Listener& listener : listeners_) listener(pending_.front());
        pending_.pop_front();
    }
}

std::string ReplacedSlots(const BankChange& change) {
    const std::vector<SlotChange>& slots = change.changed;
    if (slots.empty()) return "no slot";
    std::string text = slots.size() == 1 ? "slot " : "slots ";
    for (std::size_t i = 0; i < slots.size();) {
        std::size_t last = i;
        while (last + 1 < slots.size() && slots[last + 1].slot == slots[last].slot + 1) ++last;
        if (i > 0) text += ", ";
        text += std::to_string(slots[i].slot);
        if (last > i) text += "-" + std::to_string(slots[last].slot);
        i = last + 1;
    }
    return text;
}

}  // namespace tw
