// Device > Back Up Before Writing over a MIDI service of the test's own: a
// Bank Write first reads the unit's bank and keeps it in the collection, a
// Patch Write the program it replaces, and neither writes anything when
// the backup cannot be kept or the unit does not answer.
#include <QStatusBar>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/windows/Debug.h"
#include "app/settings/Settings.h"
#include "app/tests/MidiWindowsFixture.h"
#include "collection/Collection.h"
#include "collection/tests/CollectionFiles.h"
#include "sysex/Messages.h"
#include "sysex/SysEx.h"

namespace fs = std::filesystem;
using namespace tw::app;

namespace {

class BackupBeforeWriteTest : public MidiWindowsFixture {
protected:
    fs::path data;
    void SetUp() override {
        data = UseOwnCollection() / "data";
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
    static std::unique_ptr<tw::collection::Collection> OpenCollection() {
        std::unique_ptr<tw::collection::Collection> db;
        std::string notice;
        EXPECT_TRUE(tw::collection::Collection::Open(tw::collection::DefaultCollectionPath(), db, notice).Ok());
        return db;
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
    ASSERT_TRUE(RunUntil([this] { return service.Sent().size() == 1; }));
    EXPECT_EQ(service.Sent()[0], tw::DataRequestMessage(tw::PROG_ALL));
    service.Deliver(tw::BankDumpMessage(unit));
    // Then the write begins, with program 0.
    ASSERT_TRUE(RunUntil([this] { return service.Sent().size() == 2; }));
    EXPECT_EQ(service.Sent()[1], tw::ProgramDumpMessage(0, MainForm->Bank[0]));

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

TEST_F(BackupBeforeWriteTest, TheProgramAPatchWriteReplacesIsKeptThenTheProgramWritten) {
    const tw::PatchRecord held = tw::testing::SoundBank(22, "Held")[12];
    MainForm->Editor->QuadPatchNum->SetText("12");
    MainForm->QuadPatchWrite->click();
    ASSERT_TRUE(RunUntil([this] { return service.Sent().size() == 1; }));
    EXPECT_EQ(service.Sent()[0], tw::DataRequestMessage(12));
    service.Deliver(tw::ProgramDumpMessage(12, held));
    ASSERT_TRUE(RunUntil([this] { return service.Sent().size() == 2; }));
    EXPECT_EQ(service.Sent()[1], tw::ProgramDumpMessage(12, MainForm->Bank[12]));

    const auto db = OpenCollection();
    const auto snapshot = db->LatestSnapshot();
    ASSERT_TRUE(snapshot);
    EXPECT_TRUE(snapshot->name.ends_with(", program 12")) << snapshot->name;
    const tw::collection::Slots kept = db->BankSlots(snapshot->id);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].first, 12);
    EXPECT_EQ(std::memcmp(&kept[0].second, &held, sizeof held), 0);
    // Kept, not stored into the bank.
    EXPECT_NE(std::memcmp(&MainForm->Bank[12], &held, sizeof held), 0);
    MainForm->Transfers->Stop();
}

// How a backup fails, and what the write that waited for it then says.
struct FailedBackup {
    const char* name;
    bool bank;            // Bank Write, else Patch Write 12
    bool answered;        // the unit answers; the collection cannot keep it
    const char* error;    // the start of what the error window says
    const char* logged;
};

class FailedBackupTest : public BackupBeforeWriteTest, public ::testing::WithParamInterface<FailedBackup> {};

TEST_P(FailedBackupTest, StopsTheWriteAndSaysSo) {
    const FailedBackup& c = GetParam();
    if (c.answered) {
        // The collection's folder is a file: nothing can be kept there.
        fs::create_directories(data);
        std::FILE* f = std::fopen((data / "tonewright").c_str(), "w");
        std::fclose(f);
    }
    MainForm->Editor->QuadPatchNum->SetText("12");
    if (c.bank)
        ClickBankWrite();
    else
        MainForm->QuadPatchWrite->click();
    ASSERT_TRUE(RunUntil([this] { return service.Sent().size() == 1; }));
    const QString shown = ErrorShownBy([this, &c] {
        if (c.answered)
            service.Deliver(c.bank ? tw::BankDumpMessage(tw::testing::SoundBank(3, "U"))
                                   : tw::ProgramDumpMessage(12, tw::testing::SoundBank(3, "U")[12]));
        RunUntil([] { return !MainForm->Transfers->Running().Running(); });
    });
    EXPECT_TRUE(shown.contains(c.error)) << shown.toStdString();
    QApplication::processEvents();
    EXPECT_EQ(service.Sent().size(), 1u);  // the request alone
    EXPECT_TRUE(FormDebug->MemoLog->Lines().contains(c.logged));
    EXPECT_FALSE(MainForm->Transfers->Running().Running());
}

INSTANTIATE_TEST_SUITE_P(
    Writes, FailedBackupTest,
    ::testing::Values(
        FailedBackup{"BankWriteUnkept", true, true,
                     "Bank Write stopped, nothing written: the backup could not be kept: opening the collection",
                     "Bank Write stopped: no backup, nothing written"},
        FailedBackup{"PatchWriteUnkept", false, true,
                     "Patch Write 12 stopped, nothing written: the backup could not be kept: opening the collection",
                     "Patch Write 12 stopped: no backup, nothing written"},
        FailedBackup{"PatchWriteUnanswered", false, false,
                     "No answer from the unit to the request for program 12 to back up",
                     "Patch Write 12 stopped: no backup, nothing written"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
