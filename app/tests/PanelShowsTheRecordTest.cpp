// Every control the main window's panel shows says what the shown record
// holds, whatever was shown before: its value or selection (none and a mark
// for a value beyond its items), its hint and whether it is enabled. The
// expectation comes from the record and the core's tables alone: the
// parameter rows and their bar transforms, the sections each configuration
// shows and the bytes the unit keeps.
#include <QLocale>
#include <QTest>
#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>

#include "app/main/Main.h"
#include "app/tests/AppFixture.h"
#include "app/tests/MainBank.h"
#include "editor/BarCatalogue.h"
#include "editor/FormTables.h"
#include "editor/tests/ShownField.h"
#include "editor/tests/UserActions.h"
#include "patch/BarTransforms.h"
#include "patch/ConfigSections.h"
#include "patch/Parameters.h"
#include "patch/PatchImage.h"

namespace {

using tw::Parameter;
using tw::ParamType;
using tw::PatchRecord;
using tw::Section;

const QString kNotKept = QStringLiteral("Not kept by the unit in this configuration");

// The tap and modulation slot the test picks, as a user types them.
constexpr int kTapNumber = 3;
constexpr int kSlotNumber = 6;

// The element of an array field that the typed numbers pick.
int ElementOf(const tw::RecordField& field) {
    if (field.element == tw::Element::Tap) return kTapNumber - 1;
    if (field.element == tw::Element::ModSlot) return kSlotNumber - 1;
    return 0;
}

// The number of items of a choice: its row's, except the delay mode's, which
// lists "Multitap" only where the configuration's delay has it.
int ItemCount(const Parameter& p, const PatchRecord& r) {
    const int items = static_cast<int>(p.items.size());
    return p.field == tw::Field(&PatchRecord::DelayMode) && !tw::SectionsOf(r.QuadConfig).multitap ? items - 1
                                                                                                   : items;
}

// The item index and the mark a choice of count items shows for value.
struct Selection {
    int index;
    QString mark;
};
Selection SelectionOf(int value, int count) {
    const bool listed = value >= 0 && value < count;
    return {listed ? value : -1, listed ? QString() : QString::number(value)};
}

QString DisplayText(const std::string& text) {
    return QString::fromStdString(text).replace('.', QLocale().decimalPoint());
}

// A bank of every configuration, its fields random bytes, each choice's
// field and the modulation type beyond their items in about one patch in
// three, the switches now and then neither 0 nor 1, some configurations
// beyond the list and names with bytes after their end.
tw::PatchBankData MixedBank(std::mt19937& random) {
    std::uniform_int_distribution<int> byte(0, 255);
    auto beyond = [&](int items) { return static_cast<std::uint8_t>(items + byte(random) % (256 - items)); };
    auto within = [&](int items) { return static_cast<std::uint8_t>(byte(random) % items); };
    auto either = [&](int items) { return byte(random) % 3 == 0 ? beyond(items) : within(items); };
    tw::PatchBankData bank{};
    for (int n = 0; n < tw::kBankSize; ++n) {
        PatchRecord& r = bank[n];
        auto* bytes = reinterpret_cast<std::uint8_t*>(&r);
        std::generate(bytes, bytes + sizeof r, [&] { return static_cast<std::uint8_t>(byte(random)); });
        for (const Parameter& p : tw::Parameters()) {
            const tw::Bytes8 field = tw::ByteField(p.field);
            if (!field) continue;
            if (p.type == ParamType::Choice) r.*field = either(static_cast<int>(p.items.size()));
            if (p.type == ParamType::Switch) r.*field = either(2);
        }
        r.MixModType = either(3);
        r.QuadConfig = n % 10 == 9 ? beyond(tw::kConfigCount) : static_cast<std::uint8_t>(n % tw::kConfigCount);
        for (std::uint8_t& c : r.Name) c = static_cast<std::uint8_t>(' ' + byte(random) % 95);
        r.Name[byte(random) % tw::kNameBytes] = 0;
    }
    return bank;
}

class PanelShowsTheRecordTest : public AppFixture {
protected:
    tw::editor::QuadEditor* editor = nullptr;
    // The choices and switches seen shown with a value beyond their items.
    std::set<std::string> beyondShown;

    void SetUp() override {
        AppFixture::SetUp();
        StartupCancellingTheDeviceDialog();
        editor = MainForm->Editor.get();
        MainForm->show();
        MainForm->activateWindow();
        TypeInto(editor->TapNumber, QString::number(kTapNumber));
        TypeInto(editor->ModNumber, QString::number(kSlotNumber));
    }

    static bool Visible(const char* name) { return MainForm->Editor->Control(name)->isVisible(); }

    // Enabled and hinted as the unit keeps the byte or not.
    static void ExpectKept(const QWidget* w, bool kept, const QString& hint, const std::string& where) {
        EXPECT_EQ(w->isEnabled(), kept) << where;
        EXPECT_EQ(w->toolTip(), kept ? hint : kNotKept) << where;
    }

    void ExpectBars(const PatchRecord& r, const std::array<bool, tw::kPatchRecordSize>& kept,
                    const std::string& at) {
        for (const tw::editor::BarDescriptor& d : tw::editor::BarCatalogue()) {
            const Parameter& p = *d.param;
            const std::string where = at + d.name;
            const bool shows = tw::Shows(r, p.section) && (p.chosen.empty() || FieldShown(p, r).Bound());
            EXPECT_TRUE(!shows || Visible(d.name)) << where << " hidden";
            const tw::RecordField field = FieldShown(p, r);
            if (!field.Bound() || !Visible(d.name)) continue;
            const int value = tw::LoadField(r, field, ElementOf(field));
            const QString text = DisplayText(tw::ShowText(p.kind, p.max, value, p.offset));
            const bool carried = kept[tw::FieldOffset(field, ElementOf(field))];
            // Depth and speed serve only the tremolo and the panner.
            const bool modulated = r.MixModType == 1 || r.MixModType == 2;
            const bool depthOrSpeed = p.name == std::string("ModDepth") || p.name == std::string("ModSpeed");
            const bool enabled = carried && (!depthOrSpeed || modulated);
            auto* bar = editor->Control<tw::forms::TrackBar>(d.name);
            EXPECT_EQ(bar->Position(), std::clamp(tw::ShowPosition(p.kind, p.max, value), p.min, p.max)) << where;
            EXPECT_EQ(bar->Hint(), carried ? text : kNotKept) << where;
            EXPECT_EQ(bar->isEnabled(), enabled) << where;
            if (!carried) {
                EXPECT_EQ(bar->toolTip(), kNotKept) << where;
            }
            if (!d.valueBox) continue;
            auto* box = editor->Control<tw::forms::EditBox>(d.valueBox);
            EXPECT_TRUE(box->isVisible()) << where;
            EXPECT_EQ(box->Text(), text) << where;
            EXPECT_EQ(box->isEnabled(), enabled) << where;
        }
    }

    void ExpectChoices(const PatchRecord& r, const std::array<bool, tw::kPatchRecordSize>& kept,
                       const std::string& at) {
        for (const tw::editor::RadioGroupDescriptor& d : tw::editor::RadioGroups()) {
            const Parameter& p = *d.param;
            const std::string where = at + d.name;
            EXPECT_TRUE(!tw::Shows(r, p.section) || Visible(d.name)) << where << " hidden";
            if (!p.field.Bound() || !Visible(d.name)) continue;
            auto* group = editor->Control<tw::forms::RadioGroup>(d.name);
            const int value = tw::LoadField(r, p.field, 0);
            const Selection s = SelectionOf(value, ItemCount(p, r));
            EXPECT_EQ(group->Items().size(), ItemCount(p, r)) << where;
            EXPECT_EQ(group->ItemIndex(), s.index) << where << " holds " << value;
            EXPECT_EQ(group->Mark(), s.mark) << where;
            if (!s.mark.isEmpty()) beyondShown.insert(d.name);
            ExpectKept(group, kept[tw::FieldOffset(p.field, 0)], QString(), where);
        }
        for (const tw::editor::CheckBoxDescriptor& d : tw::editor::CheckBoxes()) {
            const Parameter& p = *d.param;
            const std::string where = at + d.name;
            EXPECT_TRUE(!tw::Shows(r, p.section) || Visible(d.name)) << where << " hidden";
            if (!Visible(d.name)) continue;
            auto* box = editor->Control<tw::forms::CheckBox>(d.name);
            const int value = tw::LoadField(r, p.field, 0);
            const Selection s = SelectionOf(value, 2);
            EXPECT_EQ(box->Checked(), s.index == 1) << where << " holds " << value;
            EXPECT_EQ(box->Mark(), s.mark) << where;
            if (!s.mark.isEmpty()) beyondShown.insert(d.name);
            ExpectKept(box, kept[tw::FieldOffset(p.field, 0)], QString(), where);
        }
    }

    // The controls of their own rules: number, name, output modulation and
    // the modulation slot's source and target.
    void ExpectOthers(int n, const PatchRecord& r, const std::array<bool, tw::kPatchRecordSize>& kept,
                      const std::string& at) {
        EXPECT_EQ(editor->QuadPatchNum->Text(), QString::number(n)) << at;
        const auto* end = std::find(std::begin(r.Name), std::end(r.Name), 0);
        EXPECT_EQ(editor->EditQuadPatchName->Text(),
                  QString::fromLatin1(reinterpret_cast<const char*>(r.Name), end - std::begin(r.Name)))
            << at;
        const Selection type = SelectionOf(r.MixModType, 3);
        const tw::forms::RadioButton* buttons[] = {editor->MixModNone, editor->MixModTrem, editor->MixModPan};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(buttons[i]->Checked(), type.index == i) << at << "MixModType " << i;
        EXPECT_EQ(editor->MixModTypeMark->isVisible(), !type.mark.isEmpty()) << at << "MixModType";
        if (!type.mark.isEmpty()) {
            EXPECT_EQ(editor->MixModTypeMark->Caption(), type.mark) << at << "MixModType";
            beyondShown.insert("MixModType");
        }
        const int slot = kSlotNumber - 1;
        EXPECT_EQ(editor->ModSource->Text(), QString::number(r.ModSource[slot])) << at << "ModSource";
        EXPECT_EQ(editor->ModTarget->ItemIndex(),
                  SelectionOf(r.ModTarget[slot], static_cast<int>(tw::editor::ModTargetNames().size())).index)
            << at << "ModTarget";
        EXPECT_EQ(editor->ModSource->isEnabled(), kept[offsetof(PatchRecord, ModSource) + slot]) << at;
        EXPECT_EQ(editor->ModTarget->isEnabled(), kept[offsetof(PatchRecord, ModTarget) + slot]) << at;
    }

    // Every control against the record as the bank holds it after the show.
    void ExpectPanelShows(const std::string& at) {
        const std::optional<int> n = editor->ShownPatch();
        ASSERT_TRUE(n) << at;
        const PatchRecord& r = MainForm->Bank[*n];
        const auto kept = tw::CarriedBytes(r);
        const std::string where = at + "patch " + std::to_string(*n) + " (configuration " +
                                  std::to_string(r.QuadConfig) + "): ";
        EXPECT_EQ(editor->QuadConfig->ItemIndex(), r.QuadConfig) << where;
        ExpectOthers(*n, r, kept, where);
        ExpectBars(r, kept, where);
        ExpectChoices(r, kept, where);
    }
};

TEST_F(PanelShowsTheRecordTest, EveryControlShowsTheShownRecordInAnyOrder) {
    std::mt19937 random(33);
    Records() = MixedBank(random);
    for (const unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 order(seed);
        std::vector<int> patches(tw::kBankSize);
        std::iota(patches.begin(), patches.end(), 0);
        std::shuffle(patches.begin(), patches.end(), order);
        for (const int n : patches) {
            SelectPatch(*editor, n);
            ExpectPanelShows("seed " + std::to_string(seed) + ", typed: ");
            // Now and then the neighbour, as PageUp and PageDown step to it.
            if (order() % 3 == 0) {
                QTest::keyClick(editor->QuadPatchNum, order() % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
                ExpectPanelShows("seed " + std::to_string(seed) + ", stepped: ");
            }
        }
    }
    // The bank held a value beyond the items of every choice and switch
    // where it was shown.
    // A configuration beyond the list is shown as stored: Sampling.
    std::set<std::string> all = {"MixModType"};
    for (const tw::editor::RadioGroupDescriptor& d : tw::editor::RadioGroups())
        if (d.param->field.Bound() && d.name != std::string("QuadConfig")) all.insert(d.name);
    for (const tw::editor::CheckBoxDescriptor& d : tw::editor::CheckBoxes()) all.insert(d.name);
    EXPECT_EQ(beyondShown, all);
}

}  // namespace
