#pragma once
// The editor's controls, built on their panel from the tables and found
// through them: by name, and row by row with the control each row describes.
#include <QHash>
#include <QString>
#include <QWidget>
#include <string_view>
#include <vector>

#include "editor/BarCatalogue.h"
#include "editor/FormTables.h"
#include "forms/Buttons.h"
#include "forms/EditBox.h"
#include "forms/RadioGroup.h"
#include "forms/TrackBar.h"

namespace tw::editor {

struct BoundBar {
    const BarDescriptor* row;
    forms::TrackBar* bar;
    forms::EditBox* box;  // nullptr for a bar without value box
};

struct BoundRadioGroup {
    const RadioGroupDescriptor* row;
    forms::RadioGroup* group;
};

struct BoundCheckBox {
    const CheckBoxDescriptor* row;
    forms::CheckBox* box;
};

class ControlIndex {
public:
    // Builds every editor control on the panel.
    explicit ControlIndex(QWidget* panel);

    // The control of that name; a name the form does not have is a fault of
    // the program, not of its data.
    template <typename T>
    T* Find(std::string_view name) const {
        auto* control = dynamic_cast<T*>(byName_.value(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))));
        if (!control) qFatal("The editor has no control %.*s", static_cast<int>(name.size()), name.data());
        return control;
    }

    const std::vector<BoundBar>& Bars() const { return bars_; }
    const std::vector<BoundRadioGroup>& RadioGroups() const { return radioGroups_; }
    const std::vector<BoundCheckBox>& CheckBoxes() const { return checkBoxes_; }

    // The row of the control that raised an event; nullptr for none.
    const BoundBar* BarOf(const QObject* sender) const;
    const BoundRadioGroup* RadioGroupOf(const QObject* sender) const;
    const BoundCheckBox* CheckBoxOf(const QObject* sender) const;

private:
    QHash<QString, QWidget*> byName_;
    std::vector<BoundBar> bars_;
    std::vector<BoundRadioGroup> radioGroups_;
    std::vector<BoundCheckBox> checkBoxes_;
};

}  // namespace tw::editor
