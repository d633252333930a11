// The editor's controls as the form builds them: names, places, item lists.
#include <QRadioButton>
#include <QTest>
#include <QStyle>
#include <QSet>
#include <QToolButton>
#include <map>
#include <string>

#include "editor/BarCatalogue.h"
#include "editor/FormTables.h"
#include "editor/tests/EditorFixture.h"

using namespace tw;
using namespace tw::editor;
namespace forms = tw::forms;

namespace {

using EditorFormTest = EditorFixture;

// Handlers tell their controls apart by name, so no two may share one.
TEST_F(EditorFormTest, EveryNamedControlHasItsOwnName) {
    QSet<QString> names;
    // findChildren goes down through all levels, so two controls in different sections with one
    // name are found as well.
    for (const QWidget* w : panel->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || qobject_cast<const QToolButton*>(w)) continue;  // up-down arrows
        EXPECT_FALSE(names.contains(w->objectName())) << w->objectName().toStdString();
        names.insert(w->objectName());
    }
}

// Compares the built widgets with the catalogue, whose own numbers BarCatalogueTest checks against
// a written table. Together they tie the bar on the form to the expected range.
TEST_F(EditorFormTest, EveryBarIsBuiltAsItsDescriptorSays) {
    for (const BarDescriptor& d : BarCatalogue()) {
        const auto* bar = panel->findChild<forms::TrackBar*>(d.name);
        ASSERT_NE(bar, nullptr) << d.name;
        EXPECT_EQ(bar->orientation(), d.vertical ? Qt::Vertical : Qt::Horizontal) << d.name;
        EXPECT_EQ(bar->Min(), d.param->min) << d.name;
        EXPECT_EQ(bar->Max(), d.param->max) << d.name;
        EXPECT_EQ(bar->ShowHint(), d.showHint) << d.name;
        // The place in the descriptor counts from its container, so a bar under another parent
        // would stand elsewhere and would not be hidden or disabled with its section.
        EXPECT_EQ(bar->parentWidget()->objectName(), d.place.container) << d.name;
        if (d.valueBox) {
            const auto* box = panel->findChild<forms::EditBox*>(d.valueBox);
            ASSERT_NE(box, nullptr) << d.valueBox;
            // With one parent, the bar and its box share a coordinate system and are hidden and
            // disabled together with it.
            EXPECT_EQ(box->parentWidget(), bar->parentWidget()) << d.valueBox;
        }
    }
}

// Nothing spills out of its box, where it would be cut off.
TEST_F(EditorFormTest, EveryControlLiesInsideItsContainer) {
    for (const QWidget* w : panel->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || qobject_cast<const QToolButton*>(w)) continue;
        // A widget's geometry is given in its parent's coordinates, so it is compared with the
        // parent's rect, which starts at 0,0. In a box 185 wide, a control at left 100 may be 85
        // wide, ending at 184, but not 86.
        const QRect inside = w->parentWidget()->rect();
        const QRect r = w->geometry();
        EXPECT_TRUE(inside.contains(r)) << w->objectName().toStdString() << " at " << r.left() << "," << r.top()
                                        << " " << r.width() << "x" << r.height();
    }
}

// A value box wide enough for any value covers none of its neighbours. The
// pitch level and the MISC level share a column: no configuration shows both.
TEST_F(EditorFormTest, NoValueBoxCoversAnotherControl) {
    // The bar, value box and label of both levels. A pair is let off only if both controls are in
    // this set, so MixPitchVal over a bar of another level still fails.
    const QSet<QString> sharedColumn = {"MixPitch", "MixPitchVal", "Pitch", "MixLeslieRingModReson",
                                        "MixLeslieRingModResonVal", "LeslieRingModReson"};
    for (const BarDescriptor& d : BarCatalogue()) {
        if (!d.valueBox) continue;
        const auto* box = panel->findChild<forms::EditBox*>(d.valueBox);
        // Only siblings are compared, because rectangles under different parents count from
        // different corners.
        for (const QWidget* other : box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == box || other->objectName().isEmpty()) continue;
            if (sharedColumn.contains(box->objectName()) && sharedColumn.contains(other->objectName())) continue;
            // Boxes that merely touch pass: the rectangles must have a pixel in common to
            // intersect.
            EXPECT_FALSE(box->geometry().intersects(other->geometry()))
                << d.valueBox << " covers " << other->objectName().toStdString();
        }
    }
}

// Typing into a value box changes nothing: the program writes it.
TEST_F(EditorFormTest, ValueBoxesAreReadOnly) {
    for (const BarDescriptor& d : BarCatalogue()) {
        if (d.valueBox) {
            EXPECT_TRUE(panel->findChild<forms::EditBox*>(d.valueBox)->isReadOnly()) << d.valueBox;
        }
    }
}

// Controls that no record field is bound to yet say so, and take no input.
TEST_F(EditorFormTest, UnboundControlsAreDisabledWithTheirHint) {
    // The three resonator value boxes are listed along with their bars, so the box beside an
    // unbound bar must be disabled too and carry the same hint.
    for (const char* name : {"LeslieSpeed", "LeslieDepth", "LeslieWave", "ChorusOnOff", "ChorusWave", "ResNumber",
                             "ResUpDown", "ResTune", "ResDecay", "ResAmp", "ResTuneVal", "ResDecayVal", "ResAmpVal"}) {
        const QWidget* control = editor.Control(name);
        EXPECT_FALSE(control->isEnabled()) << name;
        EXPECT_EQ(control->toolTip(), "Not stored in the patch") << name;
    }
    // The other side of the check: a control also counts as disabled when something it stands in
    // is disabled, so these show that the panel as a whole is not. ChorusSpeed is bound although
    // ChorusOnOff and ChorusWave are not.
    for (const char* bound : {"PitchSpeed", "ChorusSpeed", "ReverbType", "QuadPatchNum", "EqAmp1"})
        EXPECT_TRUE(editor.Control(bound)->isEnabled()) << bound;
}

// Every item of every radio group shown is whole: inside the group's frame,
// as tall as its round indicator and its text and as wide as its text, and clear of the other items; in every
// configuration.
TEST_F(EditorFormTest, EveryRadioItemIsFullyVisible) {
    // The panel has to be on screen, since isVisible is false for every child of a window not
    // shown and the loop below would then skip all the groups.
    panel->show();
    // One round for each of the eight items of QuadConfig.
    for (int config = 0; config < 8; ++config) {
        // Written straight into the record, which tells no listener, so the display changes only
        // with the ShowPatch below.
        PatchBank[0].QuadConfig = static_cast<std::uint8_t>(config);
        PatchBank[0].EqMode = 1;
        editor.ShowPatch(0);
        // Qt posts layout requests and carries them out later. Delivering them now, for all
        // receivers, makes the geometry below that of this configuration and not of the one
        // before.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const RadioGroupDescriptor& row : RadioGroups()) {
            const auto* group = editor.Control<forms::RadioGroup>(row.name);
            // Groups in sections that this configuration hides are passed over; they are measured
            // in a round that shows them.
            if (!group->isVisible()) continue;
            const QRect inside = group->contentsRect();
            for (int i = 0; i < static_cast<int>(group->Items().size()); ++i) {
                const QRadioButton* item = group->Button(i);
                const std::string what = group->objectName().toStdString() + " item " + std::to_string(i) +
                                         " in configuration " + std::to_string(config);
                EXPECT_TRUE(inside.contains(item->geometry())) << what;
                // The taller of the two counts: with a small font the round indicator decides the
                // height, with a large one the text.
                const int indicator = item->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, item);
                EXPECT_GE(item->height(), std::max(indicator, item->fontMetrics().height())) << what;
                // The width of the size hint takes in the indicator and the gap as well as the
                // text.
                EXPECT_GE(item->width(), item->sizeHint().width()) << what;
                // Comparing with the earlier items alone covers each pair once: item 2 is held
                // against 0 and 1.
                for (int j = 0; j < i; ++j) {
                    EXPECT_FALSE(item->geometry().intersects(group->Button(j)->geometry())) << what << " and " << j;
                }
            }
        }
    }
}

// Tab walks from the patch number box through the name and then the sections
// shown, left column first, each from the top, and comes back round.
TEST_F(EditorFormTest, TabWalksTheSectionsLeftToRightTopToBottom) {
    editor.ShowPatch(0);  // configuration 0
    panel->show();
    // Keyboard focus needs an active window; without one focusWidget may be null, and the loop
    // below sends its keys to that widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    editor.QuadPatchNum->setFocus();
    std::vector<std::string> sections;
    // The limit of 500 presses ends the loop should the focus never come back to the number box.
    int presses = 0;
    do {
        // The key goes to whichever control has the focus at that moment, so the walk follows the
        // real tab order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ++presses;
        // Climbs to the direct child of the panel, so that a control inside DelayNonTap, for
        // example, counts for PanelQuadDelay.
        const QWidget* w = QApplication::focusWidget();
        while (w->parentWidget() != panel.get()) w = w->parentWidget();
        // Steps within one section are recorded once. A section left and entered again would be
        // listed twice and fail the comparison.
        if (sections.empty() || sections.back() != w->objectName().toStdString())
            sections.push_back(w->objectName().toStdString());
    } while (QApplication::focusWidget() != editor.QuadPatchNum && presses < 500);
    // The order follows from the places in the box table below. Left edges run 2, 420, 660, 809;
    // within the first column the tops are 94, 257 and 323, and in the second PanelQuadDelay at 1
    // comes before QuadReverb at 224. QuadPatchNum closes the list because it is recorded before
    // the loop tests for it.
    EXPECT_EQ(sections, (std::vector<std::string>{"EditQuadPatchName", "QuadConfig", "PanelQuadPreamp",
                                                  "PanelQuadMod", "PanelQuadMix", "PanelQuadDelay", "QuadReverb",
                                                  "QuadPitch", "PanelQuadEq3", "QuadPatchNum"}));
}

// One group box as the form must build it; rect is left, top, width and height, counted from the
// corner of parent.
struct BoxCase {
    const char* name;
    const char* caption;
    const char* parent;
    QRect rect;
};

class SectionBox : public EditorFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(SectionBox, StandsAtItsPlaceWithItsCaption) {
    const BoxCase& c = GetParam();
    const auto* box = panel->findChild<QGroupBox*>(c.name);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->title(), c.caption);
    EXPECT_EQ(box->parentWidget()->objectName(), c.parent);
    EXPECT_EQ(box->geometry(), c.rect);
    // isHidden tells whether the box itself was hidden, and works although the panel is never
    // shown here; isVisible would be false for every box. No patch has been shown yet, so even
    // boxes that share a place, such as PanelQuadDelay and QuadResonator, are expected unhidden.
    EXPECT_FALSE(box->isHidden());
}

// Boxes of different configurations overlap on purpose: QuadReverb, QuadGraphEq and QuadEq5 all
// start at 420, 224. The last two rows stand in PanelQuadDelay, so their 64, 65 counts from its
// corner and not from the panel's.
INSTANTIATE_TEST_SUITE_P(
    Form, SectionBox,
    ::testing::Values(BoxCase{"QuadConfig", "Configuration", "PanelQuad", {2, 34, 416, 61}},
                      BoxCase{"PanelQuadPreamp", "PreAmp", "PanelQuad", {2, 94, 415, 160}},
                      BoxCase{"PanelQuadMod", "Modulation", "PanelQuad", {2, 257, 415, 66}},
                      BoxCase{"PanelQuadMix", "Mix", "PanelQuad", {2, 323, 415, 189}},
                      BoxCase{"PanelQuadDelay", "Delay", "PanelQuad", {420, 1, 238, 217}},
                      BoxCase{"QuadResonator", "Resonator", "PanelQuad", {420, 1, 203, 217}},
                      BoxCase{"QuadPitch", "Pitch", "PanelQuad", {660, 1, 204, 217}},
                      BoxCase{"QuadLeslie", "Leslie", "PanelQuad", {660, 1, 164, 147}},
                      BoxCase{"QuadRingMod", "Ring Modulator", "PanelQuad", {660, 1, 148, 155}},
                      BoxCase{"QuadChorus", "Reverb Chorus", "PanelQuad", {660, 1, 115, 217}},
                      BoxCase{"QuadReverb", "Reverb", "PanelQuad", {420, 224, 387, 274}},
                      BoxCase{"QuadGraphEq", "Graphic Eq", "PanelQuad", {420, 224, 387, 201}},
                      BoxCase{"QuadEq5", "5 Band Eq", "PanelQuad", {420, 224, 305, 273}},
                      BoxCase{"PanelQuadEq3", "3 Band Eq", "PanelQuad", {809, 224, 185, 273}},
                      BoxCase{"DelayNonTap", "", "PanelQuadDelay", {64, 65, 168, 149}},
                      BoxCase{"DelayTap", "Tap", "PanelQuadDelay", {64, 65, 137, 149}}));

struct GroupCase {
    const char* name;
    QStringList items;
    int columns;
};

class RadioGroupItems : public EditorFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(RadioGroupItems, CarryTheirItemsInOrder) {
    const auto* group = panel->findChild<forms::RadioGroup*>(GetParam().name);
    ASSERT_NE(group, nullptr);
    // List equality compares item by item, so a changed order fails as much as a changed caption.
    EXPECT_EQ(group->Items(), GetParam().items);
    EXPECT_EQ(group->Columns(), GetParam().columns);
}

// Shared by PitchInput, PitchWave, LeslieWave and ReverbInput2; ReverbInput1 has four items and
// writes out its own.
const QStringList kIn01 = {"In0", "In1"};

INSTANTIATE_TEST_SUITE_P(
    Form, RadioGroupItems,
    ::testing::Values(
        GroupCase{"QuadConfig", {"Eq-Pitch-Delay-Reverb", "Leslie-Delay-Reverb", "Graphic Eq-Delay",
                                 "5 Band Eq-Pitch-Delay", "3 Band Eq-Reverb", "Ring Mod-Delay-Reverb",
                                 "Resonator-Delay-Reverb", "Sampling"}, 3},
        GroupCase{"PreTone", {"Flat", "Presence", "Bright"}, 1},
        GroupCase{"CabSim", {"Off", "Cab 1", "Cab 2"}, 1},
        GroupCase{"PrePostEq", {"Pre Eq", "Post Eq"}, 2},
        GroupCase{"PitchMode", {"Mono Chorus", "Stereo Chorus", "Mono Flange", "Stereo Flange", "Detune", "Phaser"}, 2},
        GroupCase{"PitchInput", kIn01, 1}, GroupCase{"PitchWave", kIn01, 1}, GroupCase{"LeslieWave", kIn01, 1},
        GroupCase{"ReverbInput2", kIn01, 1}, GroupCase{"ReverbInput1", {"In0", "In1", "In2", "In3"}, 1},
        GroupCase{"ReverbType", {"Plate", "Room", "Chamber", "Hall", "Reverse"}, 1},
        GroupCase{"DelayMode", {"Mono", "Stereo", "Ping Pong", "Multitap"}, 2},
        GroupCase{"DelayInput", {"Preamp", "Eq"}, 1},
        GroupCase{"GEQPreset", {"User", "Preset 1", "Preset 2", "Preset 3", "Preset 4", "Preset 5"}, 3},
        GroupCase{"Eq3Mode", {"3 Band Eq", "Eq/Resonator"}, 2}, GroupCase{"Eq5Mode", {"5 Band Eq", "Eq/Resonator"}, 2},
        GroupCase{"ChorusOnOff", {"Off", "On"}, 2}, GroupCase{"ChorusWave", {"Tri", "Sq."}, 2}));

// The names are put in by FillModTargets, which the fixture calls in SetUp; the count is part of
// the comparison, so a second filling that added them again would fail.
TEST_F(EditorFormTest, ModulationTargetsAreTheFiveNames) {
    QStringList targets;
    for (int i = 0; i < editor.ModTarget->count(); ++i) targets << editor.ModTarget->itemText(i);
    EXPECT_EQ(targets, (QStringList{"In Mix", "Predelay", "Pre Mix", "Delay", "Diffusion"}));
}

TEST_F(EditorFormTest, NameBoxIsBoldRedCourierWithItsHint) {
    const QFont font = editor.EditQuadPatchName->font();
    // QFont returns the family that was asked for, not the one found on the machine, so this holds
    // where Courier New is not installed.
    EXPECT_EQ(font.family(), "Courier New");
    EXPECT_TRUE(font.bold());
    // The size must be set in pixels: for a font set in points, pixelSize is -1.
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(editor.EditQuadPatchName->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(editor.EditQuadPatchName->toolTip(), "The name of the currently selected patch");
}

// Reads the boxes before any patch is shown, so these are the numbers the form starts with.
// Patches and modulation sources count from 0, modulation and tap numbers from 1.
TEST_F(EditorFormTest, NumberBoxesStartAtTheirUpDownsFirstNumber) {
    EXPECT_EQ(editor.QuadPatchNum->Text(), "0");
    EXPECT_EQ(editor.ModNumber->Text(), "1");
    EXPECT_EQ(editor.TapNumber->Text(), "1");
    EXPECT_EQ(editor.ModSource->Text(), "0");
    EXPECT_EQ(editor.QuadPatchNum->maxLength(), 3);  // one more than a patch number, to show it refused
    EXPECT_EQ(editor.ModSource->maxLength(), 3);
    EXPECT_TRUE(editor.UpDownQuadPatch->Wrap());
    EXPECT_FALSE(editor.Control<tw::forms::UpDown>("UpDown1")->Wrap());
    // The highest source has three digits, which is what the box's length of 3 leaves room for.
    EXPECT_EQ(editor.UpDownModSource->Max(), 126);
}

TEST_F(EditorFormTest, TheMiscLevelStartsHidden) {
    // Hidden by the form itself, as no patch has been shown yet. It shares its column with the
    // pitch level, and both would otherwise stand there at once.
    EXPECT_TRUE(editor.MixLeslieRingModReson->isHidden());
    // These labels are found by control name, which need not be the caption: the label
    // LeslieRingModReson reads "MISC", while the bar it belongs with is MixLeslieRingModReson.
    EXPECT_EQ(editor.Control<tw::forms::Label>("LeslieRingModReson")->Caption(), "MISC");
    EXPECT_EQ(editor.Control<tw::forms::Label>("PreAmpEq")->Caption(), "PreAmpEq");
    EXPECT_EQ(editor.Control<tw::forms::Label>("DelayLeftLabel")->Caption(), "L.Delay");
    EXPECT_EQ(editor.Control<tw::forms::Label>("DelayLeftFBackLabel")->Caption(), "L FB");
}

}  // namespace
