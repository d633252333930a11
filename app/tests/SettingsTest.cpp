// What the program remembers between runs: values kept in the user's
// settings, a settings file that cannot be read or written, and the folder
// each file dialog starts in.
#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/windows/Debug.h"
#include "app/main/Main.h"
#include "app/settings/Settings.h"
#include "app/tests/AppFixture.h"
#include "testing/ModalDriver.h"
#include "testing/TempDir.h"

using namespace tw::app;

namespace fs = std::filesystem;
using tw::testing::ChooseFile;
using tw::testing::ModalDriver;

namespace {

class SettingsTest : public AppFixture {
protected:
    // Where the test main put the user's configuration folder.
    const fs::path file = fs::path(std::getenv("XDG_CONFIG_HOME")) / "Tonewright" / "Tonewright.conf";

    void SetUp() override {
        fs::remove_all(file.parent_path());
        AppFixture::SetUp();
    }
    void TearDown() override {
        AppFixture::TearDown();
        fs::remove_all(file.parent_path());
    }

    static QString LastLogLine() { return FormDebug->MemoLog->Lines().last(); }
};

TEST_F(SettingsTest, AValueIsKeptInTheUsersConfigurationFolder) {
    EXPECT_EQ(SettingValue("Folders/InternalOpenDialog", "none").toString(), "none");
    SetSettingValue("Folders/InternalOpenDialog", "/srv/banks");
    EXPECT_EQ(SettingValue("Folders/InternalOpenDialog", "none").toString(), "/srv/banks");
    EXPECT_NE(tw::testing::ReadText(file).find("/srv/banks"), std::string::npos);
}

TEST_F(SettingsTest, AFileThatIsNoSettingsFileIsIgnoredWithALogLine) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "[Folders\n\x01\x02=\n";
    EXPECT_EQ(SettingValue("Folders/InternalOpenDialog", "none").toString(), "none");
    EXPECT_EQ(LastLogLine(), "Settings ignored: " + QString::fromStdString(file.string()) + " is not a settings file");
}

// A folder where the file should be: nothing can be written, root or not.
TEST_F(SettingsTest, SettingsThatCannotBeWrittenAreIgnoredWithALogLine) {
    fs::create_directories(file);
    SetSettingValue("Folders/InternalOpenDialog", "/srv/banks");
    EXPECT_EQ(LastLogLine(),
              "Settings not saved: " + QString::fromStdString(file.string()) + " cannot be read or written");
    EXPECT_EQ(SettingValue("Folders/InternalOpenDialog", "none").toString(), "none");
}

// The bank's save dialog starts at home, then, in the next run of the
// program, in the folder a bank was saved to; a folder that has gone since
// starts it at home again.
TEST_F(SettingsTest, AFileDialogStartsInItsLastFolderFromOneRunToTheNext) {
    const fs::path folder = tw::testing::TestWorkDir() / "banks";
    fs::create_directories(folder);
    const auto startFolder = [](tw::forms::Button* command, const std::function<void(QFileDialog*)>& then) {
        QString startedIn;
        ModalDriver user([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            startedIn = dialog->directory().absolutePath();
            then(dialog);
        });
        command->click();
        return startedIn;
    };
    const auto cancel = [](QFileDialog* dialog) { dialog->reject(); };
    const auto choose = [&](QFileDialog* dialog) {
        ChooseFile(dialog, QString::fromStdString((folder / "live.tnw").string()));
    };
    EXPECT_EQ(startFolder(MainForm->QuadBankSave, choose), QDir::homePath());
    ASSERT_TRUE(fs::exists(folder / "live.tnw"));
    FreeForms();  // the next run
    CreateForms();
    EXPECT_EQ(startFolder(MainForm->QuadBankSave, cancel).toStdString(), folder.string());
    fs::remove_all(folder);
    FreeForms();
    CreateForms();
    EXPECT_EQ(startFolder(MainForm->QuadBankSave, cancel), QDir::homePath());
}

// Device > Verify Writes is checked until the user unchecks it, in this run
// and the next ones.
TEST_F(SettingsTest, VerifyWritesIsOnUntilTheUserTurnsItOff) {
    const auto item = [] { return MainForm->Device->findChild<QAction*>("DeviceVerifyWrites"); };
    ASSERT_NE(item(), nullptr);
    EXPECT_TRUE(item()->isCheckable());
    EXPECT_TRUE(item()->isChecked());
    item()->trigger();
    EXPECT_FALSE(item()->isChecked());
    FreeForms();  // the next run
    CreateForms();
    EXPECT_FALSE(item()->isChecked());
}

// Device > Live Audition and Open at Start are off until the user checks
// them, in this run and the next ones.
TEST_F(SettingsTest, LiveAuditionAndOpenAtStartAreOffUntilTheUserTurnsThemOn) {
    for (const char* name : {"DeviceLiveAudition", "DeviceOpenAtStart"}) {
        const auto item = [name] { return MainForm->Device->findChild<QAction*>(name); };
        ASSERT_NE(item(), nullptr) << name;
        EXPECT_TRUE(item()->isCheckable()) << name;
        EXPECT_FALSE(item()->isChecked()) << name;
        item()->trigger();
        EXPECT_TRUE(item()->isChecked()) << name;
        FreeForms();  // the next run
        CreateForms();
        EXPECT_TRUE(item()->isChecked()) << name;
    }
}

}  // namespace
