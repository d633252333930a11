// The three bank loads given files that go wrong under them, through the
// main window as a user drives it: the file chosen in the dialog is removed,
// replaced by a folder or a FIFO before the load opens it, cannot be read,
// is hundreds of megabytes long, or changes size while it is read. The
// editor reports, never hangs, and never loses a patch that was in the bank.
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/windows/Error.h"
#include "app/main/Main.h"
#include "app/tests/MainBank.h"
#include "app/tests/AppFixture.h"
#include "files/tests/BankImages.h"
#include "files/tests/FileConditions.h"
#include "patch/PatchBank.h"
#include "testing/ModalDriver.h"
#include "testing/TempDir.h"

using namespace tw::app;

namespace fs = std::filesystem;
using namespace tw::testing;
using tw::PatchBankData;

namespace {

enum class Load { Bank, Sysex, QuadGt };

struct LoadInfo {
    const char* name;
    const char* file;
    const char* what;  // as the error texts name the file
};

LoadInfo Info(Load load) {
    switch (load) {
    case Load::Bank: return {"BankLoad", "bank.tnw", "bank file"};
    case Load::Sysex: return {"SysexBankLoad", "bank.ssx", "SysEx file"};
    case Load::QuadGt: return {"QuadGtBankLoad", "bank.bnk", "QuadGT file"};
    }
    return {};
}

// A whole, valid file of the load's format, from a bank whose names read
// "Image-NN".
std::vector<std::uint8_t> GoodFile(Load load) {
    switch (load) {
    case Load::Bank: {
        PatchBankData bank;
        tw::InitPatchBank(bank);
        const std::vector<std::uint8_t> images = TestImages();
        for (int n = 0; n < 100; ++n) tw::DecodeImage(images.data() + n * 128, bank[n]);
        return BankBytes(bank);
    }
    case Load::Sysex: return BankDump();
    case Load::QuadGt: return TestImages();
    }
    return {};
}

// A thread that runs beside the test until the object goes, also when an
// assertion ends the test early.
class Beside {
public:
    explicit Beside(std::function<void(const std::atomic<bool>& stop)> body)
        : thread_([this, body] { body(stop_); }) {}
    ~Beside() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

// A record's name, read no further than its field: the filled bank's names
// have no terminator.
std::string Name(const tw::PatchRecord& r) {
    const char* name = reinterpret_cast<const char*>(r.Name);
    return std::string(name, strnlen(name, tw::kNameChars));
}

std::string ImageName(int n) { return "Image-" + std::string(n < 10 ? "0" : "") + std::to_string(n); }

// Bytes this process has read from files (and pipes) so far.
long long BytesRead() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return -1;
}

class BankFileFaultsTest : public AppFixture {
protected:
    fs::path folder = TestWorkDir() / "faults";
    std::unique_ptr<ModalUser> modalUser;
    std::string errorShown;
    std::vector<std::uint8_t> before;
    std::string nameShown;

    void SetUp() override {
        AppFixture::SetUp();
        fs::create_directories(folder);
        fs::permissions(TestWorkDir(), fs::perms(0755));
        // A bank every byte of which differs from a loaded one, patch 5 shown.
        tw::InitPatchBank(Records());
        MainForm->Editor->FillModTargets();
        MainForm->show();
        MainForm->activateWindow();
        FillBank(Records(), 7);
        for (int n : {0, 5}) MainForm->Editor->ShowPatch(n);
        Rename(0, "Before-00");
        Rename(5, "Before-05");
        before = BankBytes(Records());
        nameShown = PatchName();
    }
    void TearDown() override {
        modalUser.reset();
        fs::current_path(TestWorkDir());  // choosing a file moved it
        fs::remove_all(folder);
        AppFixture::TearDown();
    }

    // In the bank only, so that the name box tells whether the patch has
    // been shown again since.
    static void Rename(int n, const char* name) {
        std::memset(Records()[n].Name, 0, sizeof Records()[n].Name);
        std::strcpy(reinterpret_cast<char*>(Records()[n].Name), name);
    }

    static tw::forms::Button* ButtonOf(Load load) {
        switch (load) {
        case Load::Bank: return MainForm->QuadBankLoad;
        case Load::Sysex: return MainForm->SysexBankLoad;
        case Load::QuadGt: return MainForm->RawQuadGtBankLoad;
        }
        return nullptr;
    }

    // Clicks the load's button, discards unsaved changes when asked, and
    // chooses file in its dialog; once the dialog has taken the choice, and
    // before the load opens the file, meanwhile runs. An error window that
    // comes up is read and dismissed.
    void Run(Load load, const fs::path& file, std::function<void()> meanwhile = {}) {
        errorShown.clear();
        bool dialogShown = false;
        modalUser = std::make_unique<ModalUser>([&, file, meanwhile](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialogShown = true;
                if (meanwhile) QObject::connect(dialog, &QFileDialog::fileSelected, meanwhile);
                ChooseFile(dialog, QString::fromStdString(file.string()));
            } else if (auto* question = qobject_cast<QMessageBox*>(modal)) {
                question->button(QMessageBox::Discard)->click();
            } else if (modal == FormError) {
                errorShown = FormError->LabelError->Caption().toStdString();
                FormError->ButtonOk->click();
            }
        });
        QTest::mouseClick(ButtonOf(load), Qt::LeftButton);
        modalUser.reset();
        ASSERT_TRUE(dialogShown) << "no file dialog came up";
    }

    static std::string PatchNumber() { return MainForm->Editor->QuadPatchNum->Text().toStdString(); }
    static std::string PatchName() { return MainForm->Editor->EditQuadPatchName->Text().toStdString(); }

    // The bank and the window as they were: the load stopped at the open.
    void ExpectNothingChanged() {
        EXPECT_EQ(BankBytes(Records()), before);
        EXPECT_EQ(PatchNumber(), "5");
        EXPECT_EQ(PatchName(), nameShown);
    }
};

// What happens to the chosen file between the dialog and the open.
enum class Fault { Removed, Folder, Fifo, NoReadPermission };

struct OpenFaultCase {
    const char* name;
    Fault fault;
    int code;  // the operating system's error number shown
};

class OpenFaultTest : public BankFileFaultsTest,
                      public ::testing::WithParamInterface<std::tuple<OpenFaultCase, Load>> {};

TEST_P(OpenFaultTest, ReportsTheOpenAndChangesNothing) {
    const auto& [c, load] = GetParam();
    const fs::path file = folder / Info(load).file;
    WriteBytes(file, GoodFile(load));
    std::atomic<bool> readerWaited = false;
    std::unique_ptr<Beside> writer;
    auto replace = [&] {
        fs::remove(file);
        if (c.fault == Fault::Folder) fs::create_directory(file);
        if (c.fault != Fault::Fifo || mkfifo(file.c_str(), 0644) != 0) return;
        // A load that waited for a writer would hang the window for good: a
        // writer comes after a while, ends the wait, and tells of it.
        writer = std::make_unique<Beside>([&, path = file](const std::atomic<bool>& stop) {
            for (int i = 0; i < 200 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
            for (; !stop; std::this_thread::sleep_for(std::chrono::milliseconds(10)))
                if (const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                    readerWaited = true;
                    close(fd);
                }
        });
    };
    if (c.fault == Fault::NoReadPermission) {
        fs::permissions(file, fs::perms::owner_write);
        AsOrdinaryUser user;
        Run(load, file);
    } else {
        Run(load, file, replace);
    }
    writer.reset();
    EXPECT_FALSE(readerWaited) << "the load waited for a writer on the FIFO";
    EXPECT_EQ(errorShown, "Error [" + std::to_string(c.code) + "] opening " + Info(load).what + ": " +
                              std::strerror(c.code) + ": " + file.string());
    ExpectNothingChanged();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenFaultTest,
    ::testing::Combine(::testing::Values(OpenFaultCase{"Removed", Fault::Removed, ENOENT},
                                         OpenFaultCase{"Folder", Fault::Folder, EISDIR},
                                         OpenFaultCase{"Fifo", Fault::Fifo, EINVAL},
                                         OpenFaultCase{"NoReadPermission", Fault::NoReadPermission, EACCES}),
                       ::testing::Values(Load::Bank, Load::Sysex, Load::QuadGt)),
    [](const auto& p) {
        return std::string(std::get<0>(p.param).name) + "_" + Info(std::get<1>(p.param)).name;
    });

class LoadTest : public BankFileFaultsTest, public ::testing::WithParamInterface<Load> {};

// A valid bank at the start of a 600 MB file: the loads read what their
// format needs and no more, so the window is back at once. The SysEx import
// takes the bank at its start; a bank file and a QuadGT bank file are their
// bytes and nothing more, so such a file is refused.
TEST_P(LoadTest, AFileOfSixHundredMegabytesIsReadNoFurtherThanItsStart) {
    const fs::path file = folder / Info(GetParam()).file;
    WriteBytes(file, GoodFile(GetParam()));
    ASSERT_EQ(truncate(file.c_str(), 600L * 1024 * 1024), 0);  // sparse: costs no disk
    const long long readBefore = BytesRead();
    ASSERT_GE(readBefore, 0);
    Run(GetParam(), file);
    EXPECT_LT(BytesRead() - readBefore, 16L * 1024 * 1024) << "bytes read during the load";
    if (GetParam() == Load::QuadGt) {
        EXPECT_EQ(errorShown, "Error [0] reading QuadGT file: not a QuadGT bank file: 629,145,600 bytes, a QuadGT "
                              "bank file has 12,800 bytes: " + file.string());
        ExpectNothingChanged();
        return;
    }
    if (GetParam() == Load::Bank) {
        EXPECT_EQ(errorShown, "Error [0] reading bank file: not a bank file: 629,145,600 bytes, a bank file has "
                              "20,800: " + file.string());
        ExpectNothingChanged();
        return;
    }
    EXPECT_EQ(errorShown, "");
    for (int n : {0, 5, 99}) EXPECT_EQ(Name(Records()[n]), ImageName(n));
}

// Another thread cuts the file in half and writes the rest back, again and
// again, while the load runs: each load takes the whole bank or reports the
// short read; the bank is never part old, part new.
TEST_P(LoadTest, AFileThatChangesSizeWhileReadLoadsWholeOrNotAtAll) {
    const Load load = GetParam();
    const fs::path file = folder / Info(load).file;
    const std::vector<std::uint8_t> good = GoodFile(load);
    WriteBytes(file, good);
    std::vector<std::string> oldNames;
    for (const tw::PatchRecord& r : Records().records) oldNames.push_back(Name(r));
    std::vector<std::string> newNames;
    for (int n = 0; n < 100; ++n) newNames.push_back(ImageName(n));
    // A bank file cut short is no bank file, whatever length it was read at.
    const auto refusedAsShort = [&](const std::string& shown) {
        switch (load) {
        case Load::Bank:
            return shown.starts_with("Error [0] reading bank file: not a bank file: ") &&
                   shown.ends_with(" bytes, a bank file has 20,800: " + file.string());
        case Load::QuadGt:
            if (shown.starts_with("Error [0] reading QuadGT file: not a QuadGT bank file: ")) return true;
            break;
        case Load::Sysex: break;
        }
        return shown == std::string("Error [0] reading ") + Info(load).what + ": the file ends early: " + file.string();
    };
    const std::string halfDump =
        "Error [0] reading SysEx file: the file holds no whole program or bank dump of the unit: " + file.string();

    Beside resizer([&](const std::atomic<bool>& stop) {
        const int fd = open(file.c_str(), O_WRONLY);
        const std::size_t half = good.size() / 2;
        // Every byte present is the good file's, so a whole read is good.
        while (!stop && ftruncate(fd, static_cast<off_t>(half)) == 0 &&
               pwrite(fd, good.data() + half, good.size() - half, static_cast<off_t>(half)) > 0) {
        }
        close(fd);
    });
    int refused = 0;  // how often the race was met, for the test's report
    for (int i = 0; i < 12; ++i) {
        std::memcpy(&Records(), before.data(), before.size());
        Run(load, file);
        std::vector<std::string> names;
        for (const tw::PatchRecord& r : Records().records) names.push_back(Name(r));
        if (names == newNames) {
            EXPECT_EQ(errorShown, "") << "load " << i;
            if (load == Load::Bank) {
                EXPECT_EQ(BankBytes(Records()), good) << "load " << i;
            }
        } else {
            EXPECT_EQ(names, oldNames) << "load " << i;
            ++refused;
            // A half SysEx dump is dropped by the processing, which says so.
            EXPECT_TRUE(refusedAsShort(errorShown) || (load == Load::Sysex && errorShown == halfDump))
                << "load " << i << ": " << errorShown;
        }
    }
    RecordProperty("refused_loads", refused);
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadTest, ::testing::Values(Load::Bank, Load::Sysex, Load::QuadGt),
                         [](const auto& p) { return std::string(Info(p.param).name); });

}  // namespace
