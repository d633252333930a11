#include "editor/FormBuilder.h"

#include <QFontMetrics>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <string_view>
#include <tuple>
#include <vector>

#include "editor/BarCatalogue.h"
#include "editor/FormTables.h"
#include "editor/PatchName.h"
#include "forms/Buttons.h"
#include "forms/ComboBox.h"
#include "forms/Containers.h"
#include "forms/EditBox.h"
#include "forms/Font.h"
#include "forms/RadioGroup.h"
#include "forms/TrackBar.h"
#include "forms/UpDown.h"
#include "patch/PatchRecord.h"

namespace tw::editor {
namespace {

constexpr int kFontPixels = 11;     // the form's 8-point font
constexpr int kBarThickness = 14;   // across a bar
constexpr int kHorizontalBarHeight = 18;
constexpr int kBoxHeight = 16;
constexpr int kBoxMargins = 4;      // a frameless edit box's own margins
constexpr int kLabelHeight = 14;
constexpr int kLabelWidth = 60;     // centred under a column; wide enough for every caption
constexpr int kRightColumns = 420;  // the sections right of the configuration, preamp, modulation and mix
constexpr int kRowPitch = 20;       // controls less than this apart in height stand in one row

QWidget* Find(QWidget* panel, const char* name) {
    if (std::string_view(name) == kEditorPanel) return panel;
    QWidget* found = panel->findChild<QWidget*>(QLatin1String(name));
    Q_ASSERT_X(found, "BuildEditorForm", name);
    return found;
}

void Place(QWidget* widget, const Rect& r) { widget->setGeometry(r.left, r.top, r.width, r.height); }

// The panel's own font belongs to the window; what the editor puts straight
// on the panel takes the form's small font, and their contents inherit it.
void UseFormFont(QWidget* widget) { widget->setFont(forms::DesignFont(kFontPixels)); }

void BuildContainers(QWidget* panel) {
    for (const ContainerDescriptor& c : Containers()) {
        QWidget* parent = Find(panel, c.parent);
        QWidget* container = c.caption
            ? static_cast<QWidget*>(new forms::GroupBox(parent, c.name, QString::fromLatin1(c.caption)))
            : static_cast<QWidget*>(new forms::Panel(parent, c.name));
        Place(container, c.rect);
        if (parent == panel) UseFormFont(container);
    }
}

void BuildRadioGroups(QWidget* panel) {
    for (const RadioGroupDescriptor& g : RadioGroups()) {
        QStringList items;
        for (const char* item : g.param->items) items << QString::fromLatin1(item);
        auto* group = new forms::RadioGroup(Find(panel, g.parent), g.name, QString::fromLatin1(g.caption),
                                            items, g.columns);
        Place(group, g.rect);
        if (group->parentWidget() == panel) {
            // The eight configuration names fit three to a row one pixel
            // smaller, and their three rows fit the design's height under a
            // caption smaller still.
            group->setFont(forms::DesignFont(kFontPixels - 2));
            for (QRadioButton* item : group->findChildren<QRadioButton*>())
                item->setFont(forms::DesignFont(kFontPixels - 1));
        }
    }
}

// The width of a text in the font with each digit replaced by the widest
// one, so that any number of as many characters fits.
int TextWidth(const QFontMetrics& metrics, QString text) {
    QChar widest = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c) {
        if (metrics.horizontalAdvance(QLatin1Char(c)) > metrics.horizontalAdvance(widest)) widest = QLatin1Char(c);
    }
    for (QChar& c : text) {
        if (c.isDigit()) c = widest;
    }
    return metrics.horizontalAdvance(text);
}

// A value box: the program writes it, the user only reads it; wide enough
// for any value the bar's field can hold.
forms::EditBox* AddValueBox(QWidget* parent, const BarDescriptor& d) {
    auto* box = new forms::EditBox(parent, d.valueBox);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->resize(TextWidth(QFontMetrics(parent->font()), QString::fromStdString(LongestText(*d.param))) + kBoxMargins,
                kBoxHeight);
    return box;
}

// A vertical bar's column: the bar, its value box beside or under it, its
// label under both. A horizontal bar carries its label above and its box at
// its right end, or under its middle where the EQ bands stand too close for
// that.
void BuildBar(QWidget* panel, const BarDescriptor& d) {
    QWidget* parent = Find(panel, d.place.container);
    const BarPlace& at = d.place;
    auto* bar = new forms::TrackBar(parent, d.name, d.vertical ? Qt::Vertical : Qt::Horizontal,
                                   d.param->min, d.param->max);
    bar->SetShowHint(d.showHint);
    bar->SetFilledFromMax(PositionFallsAsValueRises(d.param->kind));  // more value, more fill
    forms::EditBox* box = d.valueBox ? AddValueBox(parent, d) : nullptr;
    const int boxWidth = box ? box->width() : 0;

    int columnWidth = kBarThickness;
    if (!d.vertical) {
        bar->setGeometry(at.left, at.top, at.length, kHorizontalBarHeight);
        const bool under = d.param->kind == BarKind::Direct || d.param->kind == BarKind::Direct16;
        if (box && under) box->move(at.left + (at.length - boxWidth) / 2, at.top + kHorizontalBarHeight + 1);
        if (box && !under) box->move(at.left + at.length + 2, at.top + 1);
    } else if (box && at.boxBelow) {
        columnWidth = std::max(kBarThickness, boxWidth);
        const int barLength = at.length - kBoxHeight - 1;
        bar->setGeometry(at.left + (columnWidth - kBarThickness) / 2, at.top, kBarThickness, barLength);
        box->move(at.left + (columnWidth - boxWidth) / 2, at.top + barLength + 1);
    } else {
        bar->setGeometry(at.left, at.top, kBarThickness, at.length);
        if (box) {
            columnWidth = kBarThickness + 1 + boxWidth;
            box->move(at.left + kBarThickness + 1, at.top + (at.length - kBoxHeight) / 2);
        }
    }

    if (d.label.name) {
        auto* label = new forms::Label(parent, d.label.name, QString::fromLatin1(d.label.caption));
        if (d.vertical) {
            // Centred under the column, and narrowed to stay inside the box.
            const int centre = at.left + columnWidth / 2;
            const int width = std::min({kLabelWidth, 2 * centre, 2 * (parent->width() - centre)});
            label->setAlignment(Qt::AlignCenter);
            label->setGeometry(centre - width / 2, at.top + at.length + 2, width, kLabelHeight);
        } else {
            label->setGeometry(at.left, at.top - kLabelHeight - 1, at.length, kLabelHeight);
        }
    }
}

forms::Label* AddLabel(QWidget* parent, const char* name, const char* caption, const Rect& r) {
    auto* label = new forms::Label(parent, name, QString::fromLatin1(caption));
    Place(label, r);
    return label;
}

// A number box with its up-down; the up-down's first position puts the
// box's first number in.
void AddNumberBox(QWidget* parent, const char* name, int digits, const char* upDownName, int min, int max,
                  bool wrap, const Rect& r) {
    auto* box = new forms::MaskEdit(parent, name, digits);
    Place(box, r);
    auto* upDown = new forms::UpDown(parent, upDownName, box, min, max, wrap);
    upDown->setGeometry(r.left + r.width, r.top, 16, r.height);
    upDown->SetPosition(min);
}

void BuildCheckBoxes(QWidget* panel) {
    for (const CheckBoxDescriptor& c : CheckBoxes()) {
        auto* box = new forms::CheckBox(Find(panel, c.parent), c.name, QString::fromLatin1(c.caption));
        box->setGeometry(8, 16, 70, 18);
    }
}

// "Pre" under the left end of a horizontal mix bar, "Post" under its right end.
void AddPrePost(QWidget* panel, const char* barName) {
    const QWidget* bar = Find(panel, barName);
    QWidget* parent = bar->parentWidget();
    const QRect r = bar->geometry();
    const QString name = QString::fromLatin1(barName);
    auto* pre = new forms::Label(parent, (name + QStringLiteral("Pre")).toLatin1().constData(), QStringLiteral("Pre"));
    pre->setGeometry(r.left(), r.bottom() + 1, 30, kLabelHeight);
    auto* post = new forms::Label(parent, (name + QStringLiteral("Post")).toLatin1().constData(), QStringLiteral("Post"));
    post->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    post->setGeometry(r.right() - 30, r.bottom() + 1, 31, kLabelHeight);
}

void BuildOtherControls(QWidget* panel) {
    // Patch selection and name, above the sections
    UseFormFont(AddLabel(panel, "LabelQuadPatch", "Patch Number", {4, 10, 78, 16}));
    // A third digit keeps a typed 150 as typed, marked, rather than cutting
    // it to another patch.
    AddNumberBox(panel, "QuadPatchNum", 3, "UpDownQuadPatch", 0, 99, true, {84, 7, 26, 22});
    auto* name = new forms::EditBox(panel, "EditQuadPatchName");
    QFont nameFont(QStringLiteral("Courier New"));
    nameFont.setStyleHint(QFont::TypeWriter);
    nameFont.setBold(true);
    nameFont.setPixelSize(16);
    name->setFont(nameFont);
    QPalette red = name->palette();
    red.setColor(QPalette::Text, Qt::red);
    name->setPalette(red);
    // Names from the record are shown as they are (SetText).
    name->setValidator(new PatchNameValidator(name));
    name->setToolTip(QStringLiteral("The name of the currently selected patch"));
    name->setGeometry(134, 5, 200, 26);

    QWidget* mod = Find(panel, "PanelQuadMod");
    AddLabel(mod, "ModNumberLabel", "Mod Number", {8, 19, 76, kLabelHeight});
    AddLabel(mod, "ModSourceLabel", "Source", {90, 19, 60, kLabelHeight});
    AddLabel(mod, "ModTargetLabel", "Target", {162, 19, 90, kLabelHeight});
    AddNumberBox(mod, "ModNumber", 1, "UpDown1", 1, kSlots, false, {8, 34, 22, 20});
    AddNumberBox(mod, "ModSource", 3, "UpDownModSource", 0, 126, false, {90, 34, 34, 20});
    auto* target = new forms::ComboBox(mod, "ModTarget");
    target->setGeometry(162, 34, 92, 20);

    QWidget* modType = Find(panel, "Panel1");
    const char* const types[][2] = {{"MixModNone", "None"}, {"MixModTrem", "Trem"}, {"MixModPan", "Pan"}};
    for (int i = 0; i < 3; ++i) {
        auto* button = new forms::RadioButton(modType, types[i][0], QString::fromLatin1(types[i][1]));
        button->setGeometry(4, 8 + 22 * i, 48, 18);
    }
    // A stored type that is none of the three, shown as its value.
    AddLabel(modType, "MixModTypeMark", "", {4, 74, 48, kLabelHeight})->hide();

    QWidget* tap = Find(panel, "DelayTap");
    AddLabel(tap, "TapNumberLabel", "Number", {6, 17, 44, kLabelHeight});
    AddNumberBox(tap, "TapNumber", 1, "UpDown2", 1, kSlots, false, {52, 14, 22, 20});

    QWidget* resonator = Find(panel, "QuadResonator");
    AddLabel(resonator, "ResNumberLabel", "Resonator Number", {8, 18, 100, 16});
    AddNumberBox(resonator, "ResNumber", 1, "ResUpDown", 0, 99, true, {8, 36, 22, 20});

    AddPrePost(panel, "ReverbInMix");
    AddPrePost(panel, "ReverbPreMix");

    // The MISC level is shown only by the configurations that have one.
    Find(panel, "MixLeslieRingModReson")->hide();
}

}  // namespace

// The Leslie, reverb chorus and resonator controls that no record field is
// bound to yet: a setting made in them would not stay with the patch.
void DisableUnbound(QWidget* panel) {
    const QString hint = QStringLiteral("Not stored in the patch");
    std::vector<QWidget*> unbound = {Find(panel, "ResNumber"), Find(panel, "ResUpDown")};
    for (const BarDescriptor& d : BarCatalogue()) {
        if (d.param->kind != BarKind::Unbound) continue;
        unbound.push_back(Find(panel, d.name));
        if (d.valueBox) unbound.push_back(Find(panel, d.valueBox));
    }
    for (const RadioGroupDescriptor& g : RadioGroups()) {
        if (!g.param->field.Bound() && g.event == RadioEvent::None) unbound.push_back(Find(panel, g.name));
    }
    for (QWidget* control : unbound) {
        control->setEnabled(false);
        control->setToolTip(hint);
    }
}

// The order Tab walks: the left column from the top, the patch number and
// name first; then the other columns from the left, each from the top;
// inside a section, row by row. An up-down leaves the keys to its box. Every
// radio item takes its place, though Tab stops only at a group's selected one.
void CollectTabStops(QWidget* container, bool panelLevel, std::vector<QWidget*>& stops) {
    QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const auto key = [panelLevel](const QWidget* w) {
        if (panelLevel && w->x() >= kRightColumns) return std::tuple(1, w->x(), w->y());
        return std::tuple(0, w->y() / kRowPitch, w->x());
    };
    std::stable_sort(children.begin(), children.end(),
                     [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
    for (QWidget* child : children) {
        if (dynamic_cast<forms::UpDown*>(child)) continue;
        if (child->focusPolicy() & Qt::ClickFocus) {
            stops.push_back(child);
        } else {
            CollectTabStops(child, false, stops);
        }
    }
}

void SetTabOrder(QWidget* panel) {
    std::vector<QWidget*> stops;
    CollectTabStops(panel, true, stops);
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void BuildEditorForm(QWidget* panel) {
    BuildContainers(panel);
    BuildRadioGroups(panel);
    BuildCheckBoxes(panel);
    for (const BarDescriptor& bar : BarCatalogue()) BuildBar(panel, bar);
    BuildOtherControls(panel);
    DisableUnbound(panel);
    // Where the resonator and the delay share their place, the delay, which
    // works, stays on top.
    Find(panel, "PanelQuadDelay")->raise();
    SetTabOrder(panel);
}

}  // namespace tw::editor
