// The log window as the user drives it: shown again from View > Log, its
// filter, its find box, Save Log, Clear, and the bound on its lines.
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/windows/Debug.h"
#include "app/main/Main.h"
#include "app/tests/AppFixture.h"
#include "common/Log.h"
#include "testing/ModalDriver.h"
#include "testing/TempDir.h"

using namespace tw::app;

using tw::testing::ModalDriver;

namespace {

const std::uint8_t kDump[] = {0xF0, 0x00, 0x00, 0x0E, 0xF7};

class LogWindowTest : public AppFixture {
protected:
    QStringList logged;  // every line the test logged, in order

    void SetUp() override {
        AppFixture::SetUp();
        FormDebug->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FormDebug));
        logged = FormDebug->MemoLog->Lines();  // the windows' creation lines
        Log("Opening tonewright-sim");
        LogDump();
        Log("***ERROR: Can't open MIDI output device");
        Log(std::string("name \xE9\xFF"));
        LogDump();
        Log("***ERROR: MIDI output device did not finish sending");
        Log("No Sysex start\n");
    }

    void Log(const std::string& line) {
        tw::LogLine(line);
        logged << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())).split('\n');
    }
    void LogDump() {
        tw::LogBytes("TX", 5, kDump);
        logged << "TX : [0xF0] [0x00] [0x00] [0x0E] [0xF7] ";
    }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Moves the filter box from the first item to the given one with the keys.
    static void ChooseFilter(int index) {
        FormDebug->ComboLogFilter->setFocus(Qt::TabFocusReason);
        for (int i = FormDebug->ComboLogFilter->currentIndex(); i > index; --i) Press(Qt::Key_Up);
        for (int i = FormDebug->ComboLogFilter->currentIndex(); i < index; ++i) Press(Qt::Key_Down);
    }
};

TEST_F(LogWindowTest, ViewLogShowsItAgainAfterItWasClosed) {
    FormDebug->close();
    ASSERT_FALSE(FormDebug->Visible());
    MainForm->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    QTest::keyClick(MainForm, Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(MainForm->MenuView->isVisible());
    QTest::keyClick(MainForm->MenuView, Qt::Key_L);
    EXPECT_TRUE(FormDebug->Visible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(FormDebug));
    EXPECT_EQ(FormDebug->MemoLog->Lines(), logged);
}

struct FilterCase {
    int index;
    const char* item;
    QStringList expected;  // empty: every line logged
};

class LogFilterTest : public LogWindowTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(LogFilterTest, ShowsOnlyItsLinesInTheirOrderAndAllAgainAfter) {
    const FilterCase& c = GetParam();
    ChooseFilter(c.index);
    EXPECT_EQ(FormDebug->ComboLogFilter->currentText(), c.item);
    EXPECT_EQ(FormDebug->MemoLog->Lines(), c.expected.isEmpty() ? logged : c.expected);
    // A line logged meanwhile shows if it passes.
    Log("***ERROR: Open, no MIDI device available");
    EXPECT_EQ(FormDebug->MemoLog->Lines().last() == "***ERROR: Open, no MIDI device available", c.index != 1);
    ChooseFilter(0);
    EXPECT_EQ(FormDebug->MemoLog->Lines(), logged);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, LogFilterTest,
    ::testing::Values(FilterCase{0, "All lines", {}},
                      FilterCase{1, "MIDI bytes only",
                                 {"TX : [0xF0] [0x00] [0x00] [0x0E] [0xF7] ",
                                  "TX : [0xF0] [0x00] [0x00] [0x0E] [0xF7] "}},
                      FilterCase{2, "Errors only",
                                 {"***ERROR: Can't open MIDI output device",
                                  "***ERROR: MIDI output device did not finish sending"}}));

class SaveLogTest : public LogWindowTest, public ::testing::WithParamInterface<int> {};

// File > Save Log, from its shortcut, writes the lines shown, each ended by
// a line break, as the bytes they were logged as.
TEST_P(SaveLogTest, WritesExactlyTheLinesShown) {
    ChooseFilter(GetParam());
    const QStringList shown = FormDebug->MemoLog->Lines();
    const std::filesystem::path file = tw::testing::TestWorkDir() / ("saved" + std::to_string(GetParam()) + ".log");
    QString title;
    ModalDriver user([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        tw::testing::ChooseFile(dialog, QString::fromStdString(file.string()));
    });
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(user.Done());
    EXPECT_EQ(title, "Save Log");
    std::string expected;
    for (const QString& line : shown) expected += line.toLatin1().toStdString() + '\n';
    EXPECT_EQ(tw::testing::ReadText(file), expected);
    EXPECT_NE(expected.find(GetParam() == 0 ? "name \xE9\xFF\n" : "***ERROR"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Filters, SaveLogTest, ::testing::Values(0, 2));

// Whatever the case, as the user types, then the next place with Enter.
TEST_F(LogWindowTest, FindSelectsEachPlaceInTurnRoundToTheTop) {
    FormDebug->EditLogFind->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(FormDebug->EditLogFind, "error");
    const auto selectedLine = [] {
        const QTextCursor cursor = FormDebug->MemoLog->textCursor();
        return cursor.selectedText().compare("error", Qt::CaseInsensitive) == 0 ? cursor.block().text() : QString();
    };
    EXPECT_EQ(selectedLine(), "FormError create");
    Press(Qt::Key_Return);
    EXPECT_EQ(selectedLine(), "***ERROR: Can't open MIDI output device");
    Press(Qt::Key_Return);
    EXPECT_EQ(selectedLine(), "***ERROR: MIDI output device did not finish sending");
    Press(Qt::Key_Return);
    EXPECT_EQ(selectedLine(), "FormError create");
    QTest::keyClicks(FormDebug->EditLogFind, "x");  // "errorx" stands nowhere
    EXPECT_FALSE(FormDebug->MemoLog->textCursor().hasSelection());
}

TEST_F(LogWindowTest, ClearEmptiesTheLogAndTheLinesGoOnAfter) {
    QTest::keyClick(FormDebug, Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return FormDebug->MemoLog->Lines().isEmpty(); }, 1000));
    Log("Starting...");
    EXPECT_EQ(FormDebug->MemoLog->Lines(), QStringList{"Starting..."});
    ChooseFilter(0);
    EXPECT_EQ(FormDebug->MemoLog->Lines(), QStringList{"Starting..."});
}

// Past the bound the oldest lines go, first from the box; the count of lines
// gone is shown, and a filter shows what is left. A log window of its own,
// of a few lines, stands in for the program's one of 100,000.
TEST_F(LogWindowTest, TheBoundDropsTheOldestLines) {
    {
        TFormDebug log(4);  // the log sink while it lives
        log.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&log));
        for (const char* line : {"Create", "***ERROR: Can't open MIDI output device", "No Sysex start\n", "a", "b"})
            tw::LogLine(line);
        EXPECT_EQ(log.MemoLog->Lines(), (QStringList{"***ERROR: Can't open MIDI output device", "No Sysex start", "",
                                                     "a", "b"}));
        EXPECT_EQ(log.LabelLogDropped->Caption(), "1 older lines dropped");
        tw::LogLine("c");
        tw::LogLine("d");
        EXPECT_EQ(log.MemoLog->Lines(), (QStringList{"a", "b", "c", "d"}));
        EXPECT_EQ(log.LabelLogDropped->Caption(), "3 older lines dropped");
        log.ComboLogFilter->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        EXPECT_EQ(log.ComboLogFilter->currentText(), "Errors only");
        EXPECT_TRUE(log.MemoLog->Lines().isEmpty());  // the error was among the oldest
        for (const char* line : {"***ERROR: MIDI output device did not finish sending", "e", "f", "g"})
            tw::LogLine(line);
        EXPECT_EQ(log.MemoLog->Lines(), QStringList{"***ERROR: MIDI output device did not finish sending"});
        tw::LogLine("h");  // drops the error, and shows nothing itself
        EXPECT_TRUE(log.MemoLog->Lines().isEmpty());
        EXPECT_EQ(log.LabelLogDropped->Caption(), "8 older lines dropped");
    }
    tw::SetLogSink(FormDebug);
}

}  // namespace
