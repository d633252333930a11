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

QString QuadEditor::CaptionOf(std::string_view name) const {
    for (const BoundBar& b : controls_.Bars())
        if (name == b.row->name && b.row->label.caption) return Plain(b.row->label.caption);
    for (const BoundRadioGroup& g : controls_.RadioGroups())
        if (name == g.row->name) return GroupCaption(*g.row);
    for (const BoundCheckBox& c : controls_.CheckBoxes())
        if (name == c.row->name) return Plain(c.row->caption);
    if (name == "EditQuadPatchName") return QStringLiteral("Name");
    const QString own = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    auto* control = Control<QWidget>(name);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text().remove(QLatin1Char('&'));
    // A box named by the label beside it, "ModSource" by "ModSourceLabel".
    if (auto* label = control->parentWidget()->findChild<QLabel*>(own + QStringLiteral("Label"))) return label->text();
    return own;
}

}  // namespace tw::editor
