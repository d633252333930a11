// A control whose field the configuration's image does not carry to the unit
// is shown disabled and says so, in every configuration and mode: whether a
// field is carried is seen by sending a changed value through the image codec
// and reading it back.
#include <QString>
#include <string>
#include <type_traits>
#include <vector>

#include "editor/BarCatalogue.h"
#include "editor/FormTables.h"
#include "editor/tests/EditorFixture.h"
#include "editor/tests/ShownField.h"
#include "editor/tests/UserActions.h"
#include "patch/PatchImage.h"
#include "patch/PatchImageLayout.h"

namespace {

using tw::Parameter;
using tw::PatchRecord;

const QString kNotKept = QStringLiteral("Not kept by the unit in this configuration");

constexpr int kTapNumber = 2;
constexpr int kSlotNumber = 5;

int ElementOf(const tw::RecordField& field) {
    if (field.element == tw::Element::Tap) return kTapNumber - 1;
    if (field.element == tw::Element::ModSlot) return kSlotNumber - 1;
    return 0;
}

void StoreField(PatchRecord& r, const tw::RecordField& field, int i, int value) {
    tw::VisitField(r, field, i, [&](auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        if constexpr (std::is_same_v<F, tw::U16LE>)
            f = static_cast<std::uint16_t>(value);
        else
            f = static_cast<F>(value);
    });
}

// Whether the field survives the way to the unit and back: a value of its
// range other than the record's, encoded into the image and decoded over the
// record as it was.
bool Survives(const PatchRecord& r, const Parameter& p, const tw::RecordField& field) {
    const int i = ElementOf(field);
    const tw::ValueRange range = tw::RangeOf(p);
    const int changed = tw::LoadField(r, field, i) == range.min ? range.min + 1 : range.min;
    PatchRecord sent = r;
    StoreField(sent, field, i, changed);
    std::uint8_t image[tw::kPatchImageSize] = {};
    tw::EncodeImage(sent, image);
    PatchRecord back = r;
    tw::DecodeImage(image, back);
    return tw::LoadField(back, field, i) == changed;
}

// Every configuration with every delay mode it lists, both EQ modes and both
// pre/post choices; the modulation type enables depth and speed.
std::vector<PatchRecord> EveryConfigurationAndMode() {
    std::vector<PatchRecord> records;
    for (int c = 0; c < tw::kConfigCount; ++c)
        for (int delay = 0; delay < (tw::SectionsOf(c).multitap ? 4 : 3); ++delay)
            for (int eq = 0; eq < 2; ++eq)
                for (int post = 0; post < 2; ++post) {
                    PatchRecord r{};
                    r.QuadConfig = static_cast<std::uint8_t>(c);
                    r.DelayMode = static_cast<std::uint8_t>(delay);
                    r.EqMode = static_cast<std::uint8_t>(eq);
                    r.PrePostEq = static_cast<std::uint8_t>(post);
                    r.MixModType = 1;
                    records.push_back(r);
                }
    return records;
}

class NotKeptTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        panel->show();
        TypeInto(editor.TapNumber, QString::number(kTapNumber));
        TypeInto(editor.ModNumber, QString::number(kSlotNumber));
    }

    bool Shown(const char* name) const { return editor.Control(name)->isVisibleTo(panel.get()); }

    void ExpectKept(const QWidget* w, const QString& hint, bool kept, const std::string& where) const {
        EXPECT_EQ(w->isEnabled(), kept) << where;
        EXPECT_EQ(hint == kNotKept, !kept) << where;
    }
};

TEST_F(NotKeptTest, AControlIsDisabledExactlyWhereTheImageDoesNotCarryItsField) {
    int checked = 0, notKept = 0;
    for (const PatchRecord& r : EveryConfigurationAndMode()) {
        PatchBank[1] = r;
        SelectPatch(editor, 1);
        const std::string at = "configuration " + std::to_string(r.QuadConfig) + ", delay mode " +
                               std::to_string(r.DelayMode) + ", EQ mode " + std::to_string(r.EqMode) +
                               ", pre/post " + std::to_string(r.PrePostEq) + ": ";
        for (const tw::editor::BarDescriptor& d : tw::editor::BarCatalogue()) {
            const tw::RecordField field = FieldShown(*d.param, r);
            if (!field.Bound() || !Shown(d.name)) continue;
            const bool kept = Survives(r, *d.param, field);
            const auto* bar = editor.Control<tw::forms::TrackBar>(d.name);
            ExpectKept(bar, bar->Hint(), kept, at + d.name);
            if (d.valueBox) ExpectKept(editor.Control(d.valueBox), editor.Control(d.valueBox)->toolTip(), kept,
                                       at + d.valueBox);
            ++checked;
            notKept += !kept;
        }
        for (const tw::editor::RadioGroupDescriptor& d : tw::editor::RadioGroups()) {
            if (!d.param->field.Bound() || !Shown(d.name)) continue;
            const bool kept = Survives(r, *d.param, d.param->field);
            ExpectKept(editor.Control(d.name), editor.Control(d.name)->toolTip(), kept, at + d.name);
            ++checked;
            notKept += !kept;
        }
        for (const tw::editor::CheckBoxDescriptor& d : tw::editor::CheckBoxes()) {
            if (!Shown(d.name)) continue;
            const bool kept = Survives(r, *d.param, d.param->field);
            ExpectKept(editor.Control(d.name), editor.Control(d.name)->toolTip(), kept, at + d.name);
            ++checked;
            notKept += !kept;
        }
    }
    // The tables give both kinds of control to check.
    EXPECT_GT(notKept, 0);
    EXPECT_GT(checked, notKept);
}

}  // namespace
