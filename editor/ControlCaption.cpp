// What the user reads beside a control, for naming what an edit of it did.
#include <QAbstractButton>
#include <QLabel>

#include "editor/QuadEditor.h"

namespace tw::editor {

namespace {

QString Plain(const char* caption) { return QString::fromLatin1(caption).remove(QLatin1Char('&')).trimmed(); }

// A group without a caption reads as its items: "Pre/Post".
QString GroupCaption(const RadioGroupDescriptor& group) {
    if (*group.caption) return Plain(group.caption);
    QStringList items;
    for (const char* item : group.param->items) items << Plain(item);
    return items.join(QLatin1Char('/'));
}

}  // namespace

// Asked for every step the history names: the control is found by its name
// at once, and its row by the control. A bar whose row gives it no label is
// named by its name.
QString QuadEditor::CaptionOf(std::string_view name) const {
    if (name == "EditQuadPatchName") return QStringLiteral("Name");
    auto* control = Control<QWidget>(name);
    const QString own = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    if (const BoundBar* b = controls_.BarOf(control)) return b->row->label.caption ? Plain(b->row->label.caption) : own;
    if (const BoundRadioGroup* g = controls_.RadioGroupOf(control)) return GroupCaption(*g->row);
    if (const BoundCheckBox* c = controls_.CheckBoxOf(control)) return Plain(c->row->caption);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text().remove(QLatin1Char('&'));
    // A box named by the label beside it, "ModSource" by "ModSourceLabel".
    if (auto* label = control->parentWidget()->findChild<QLabel*>(own + QStringLiteral("Label"))) return label->text();
    return own;
}

}  // namespace tw::editor
