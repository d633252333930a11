// Device > Back Up Before Writing over a MIDI service of the test's own: a
// Bank Write first reads the unit's bank and keeps it in the collection,
// and writes nothing when it cannot be kept.
#include <QStatusBar>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/settings/Settings.h"
#include "app/tests/MidiWindowsFixture.h"
#include "collection/Collection.h"
#include "collection/tests/CollectionFiles.h"
#include "sysex/Messages.h"
#include "sysex/SysEx.h"
#include "testing/TempDir.h"

namespace fs = std::filesystem;
using namespace tw::app;

namespace {

class BackupBeforeWriteTest : public MidiWindowsFixture {
protected:
    fs::path data;
    void SetUp() override {
        data = tw::testing::TestWorkDir() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        MidiWindowsFixture::SetUp();
        SetSettingValue("Device/WriteGapMs", 0);
        BackupBeforeWrite(true);  // as on a first run
        StartupOpeningTheDevice();
    }
    void TearDown() override {
        SetSettingValue("Device/WriteGapMs", 100);
        MidiWindowsFixture::TearDown();
    }
    void ClickBankWrite() {
        tw::testing::ModalDriver user([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Ok)->click();
        });
        MainForm->QuadBankWrite->click();
    }
};

TEST_F(BackupBeforeWriteTest, IsOnByDefaultAndRemembered) {
    EXPECT_TRUE(SettingValue("Device/BackupBeforeWrite").toBool());
    MainForm->Transfers->DeviceBackupBeforeWrite->Click();
    EXPECT_FALSE(SettingValue("Device/BackupBeforeWrite").toBool());
    MainForm->Transfers->DeviceBackupBeforeWrite->Click();
}

TEST_F(BackupBeforeWriteTest, TheUnitsBankIsKeptThenTheBankWritten) {
    const tw::PatchBankData unit = tw::testing::SoundBank(21, "Before");
    ClickBankWrite();
    ASSERT_TRUE(RunUntil([this] { return service.sent.size() == 1; }));
    EXPECT_EQ(service.sent[0], tw::DataRequestMessage(tw::PROG_ALL));
    service.Deliver(tw::BankDumpMessage(unit));
    // Then the write begins, with program 0.
    ASSERT_TRUE(RunUntil([this] { return service.sent.size() == 2; }));
    EXPECT_EQ(service.sent[1], tw::ProgramDumpMessage(0, MainForm->Bank[0]));

    std::unique_ptr<tw::collection::Collection> db;
    std::string notice;
    ASSERT_TRUE(tw::collection::Collection::Open(tw::collection::DefaultCollectionPath(), db, notice).Ok());
    const auto snapshot = db->LatestSnapshot();
    ASSERT_TRUE(snapshot);
    const tw::collection::Slots kept = db->BankSlots(snapshot->id);
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(std::memcmp(kept[37].second.Name, unit[37].Name, sizeof unit[37].Name), 0);
    // The unit's bank was kept, not stored into the bank being written.
    EXPECT_NE(std::memcmp(MainForm->Bank[37].Name, unit[37].Name, sizeof unit[37].Name), 0);
    MainForm->Transfers->Stop();
}

TEST_F(BackupBeforeWriteTest, ABackupThatCannotBeKeptStopsTheWrite) {
    // The collection's folder is a file: nothing can be kept there.
    fs::create_directories(data);
    std::FILE* f = std::fopen((data / "tonewright").c_str(), "w");
    std::fclose(f);
    ClickBankWrite();
    ASSERT_TRUE(RunUntil([this] { return service.sent.size() == 1; }));
    const QString shown = ErrorShownBy([this] {
        service.Deliver(tw::BankDumpMessage(tw::testing::SoundBank(3, "U")));
        RunUntil([] { return !MainForm->Transfers->Running().Running(); });
    });
    EXPECT_TRUE(shown.contains("Bank Write stopped, nothing written: the backup could not be kept: opening the collection"))
        << shown.toStdString();
    ASSERT_TRUE(RunUntil([] { return !MainForm->Transfers->Running().Running(); }));
    QApplication::processEvents();
    EXPECT_EQ(service.sent.size(), 1u);
}

}  // namespace
