#pragma once
// The bank as a list for the views: one row per slot (its number, name and
// configuration), each edited patch marked; its rows dragged out as patches
// and patches dropped onto a row; a patch received from the unit unasked is
// marked until it is shown; one that a load or a dump brought with values
// outside the unit's ranges, while it holds them. It reads the bank and never writes it: a drop
// goes to OnDrop, which stores it through the bank's one path.
#include <QAbstractTableModel>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/librarian/PatchBaselines.h"
#include "app/librarian/PatchClipboard.h"

namespace tw::app {

class BankListModel : public QAbstractTableModel {
public:
    enum Column { Number, Name, Configuration, Columns };
    static constexpr int SlotRole = Qt::UserRole;        // the row's slot
    static constexpr int EditedRole = Qt::UserRole + 1;  // whether the patch differs from its baseline
    static constexpr int ReceivedRole = Qt::UserRole + 2;  // whether the unit sent it unasked, not yet shown
    static constexpr int OutOfRangeRole = Qt::UserRole + 3;  // whether it holds values outside the unit's ranges

    BankListModel(const BankDocument& bank, const PatchBaselines& baselines, QObject* parent);

    // The rows of these slots (in slot order) show their records again; a
    // marked one loses its mark once its values lie in their ranges. The
    // views hear only of the rows that then look otherwise.
    void Refresh(const std::vector<int>& chosen);
    // Marks those of the slots whose records hold values outside the unit's
    // ranges.
    void MarkOutOfRange(const std::vector<int>& given);
    // Marks slot as received unasked, or clears the mark.
    void MarkReceived(int slot, bool received);

    // Patches dropped onto the target slot's row; true when stored.
    std::function<bool(const ClipPatches& patches, Qt::DropAction action, int target)> OnDrop;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    // All that a row shows of its slot, in every column and role.
    struct Look {
        std::array<std::uint8_t, sizeof(PatchRecord::Name)> name;
        std::uint8_t config;
        bool edited;
        bool received;
        bool outOfRange;
        bool operator==(const Look&) const = default;
    };
    Look LookOf(int slot) const;

    const BankDocument& bank_;
    const PatchBaselines& baselines_;
    std::vector<bool> received_ = std::vector<bool>(kBankSize);
    std::vector<bool> outOfRange_ = std::vector<bool>(kBankSize);
    std::vector<Look> shown_;  // each row as the views last heard of it
};

}  // namespace tw::app
