/*
 * Has the form built on the panel, then records its named widgets and ties every bar, radio group
 * and check box row to its control, so that an event's sender leads back to its row. Names go in
 * first, because Find reads them and ends the program on a miss.
 */
#include "editor/ControlIndex.h"

#include <algorithm>

#include "editor/FormBuilder.h"

namespace tw::editor {
namespace {

template <typename Bound, typename Control>
const Bound* RowOf(const std::vector<Bound>& rows, const QObject* sender, Control* Bound::*control) {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const Bound& b) { return b.*control == sender; });
    // Rows are added only in the constructor, so this pointer lasts as long as the index.
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

ControlIndex::ControlIndex(QWidget* panel) {
    BuildEditorForm(panel);
    // Unnamed parts of controls (radio items, up-down arrows) are not looked up.
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
        // The first widget found under a name keeps it.
        if (!widget->objectName().isEmpty() && !byName_.contains(widget->objectName()))
            byName_.insert(widget->objectName(), widget);
    }
    // Rows are kept by address, so the tables must outlive the index.
    for (const BarDescriptor& row : BarCatalogue())
        bars_.push_back({&row, Find<forms::TrackBar>(row.name),
                         row.valueBox ? Find<forms::EditBox>(row.valueBox) : nullptr});
    for (const RadioGroupDescriptor& row : editor::RadioGroups())
        radioGroups_.push_back({&row, Find<forms::RadioGroup>(row.name)});
    for (const CheckBoxDescriptor& row : editor::CheckBoxes())
        checkBoxes_.push_back({&row, Find<forms::CheckBox>(row.name)});
}

const BoundBar* ControlIndex::BarOf(const QObject* sender) const { return RowOf(bars_, sender, &BoundBar::bar); }

const BoundRadioGroup* ControlIndex::RadioGroupOf(const QObject* sender) const {
    return RowOf(radioGroups_, sender, &BoundRadioGroup::group);
}

const BoundCheckBox* ControlIndex::CheckBoxOf(const QObject* sender) const {
    return RowOf(checkBoxes_, sender, &BoundCheckBox::box);
}

}  // namespace tw::editor
