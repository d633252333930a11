#pragma once
// The program's windows, created as the program entry creates them, for one
// test at a time.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

#include "app/device/Device.h"
#include "app/main/Main.h"
#include "app/main/Program.h"
#include "testing/ModalDriver.h"
#include "testing/QtApp.h"
#include "testing/TempDir.h"

using namespace tw::app;

class AppFixture : public ::testing::Test {
protected:
    QApplication& app = tw::testing::EnsureQtApp();

    // Each test starts as a first run: nothing remembered from the one before.
    void SetUp() override {
        std::filesystem::remove_all(std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "Tonewright");
        SetupApplication();
        CreateForms();
    }
    void TearDown() override { FreeForms(); }

    // Puts the collection into a folder of the test's own, named after the
    // test: its "data" folder, as XDG_DATA_HOME, which the windows read when
    // they open the collection. Returns the folder, for the files the test
    // writes beside it.
    static std::filesystem::path UseOwnCollection() {
        const std::filesystem::path folder =
            tw::testing::TestWorkDir() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        return folder;
    }

    // SetUp over a collection of the test's own, started as the user does
    // who cancels the device dialog, the main window shown and active.
    // Returns the test's folder.
    std::filesystem::path SetUpShownOverOwnCollection() {
        std::filesystem::path folder = UseOwnCollection();
        AppFixture::SetUp();
        StartupCancellingTheDeviceDialog();
        MainForm->show();
        QApplication::setActiveWindow(MainForm);
        return folder;
    }

    // Startup as the program runs it, the user cancelling the device dialog
    // it ends with.
    void StartupCancellingTheDeviceDialog() {
        tw::testing::ModalDriver user([](QWidget*) { FormDevice->ButtonMidiDevCancel->click(); });
        MainForm->Startup();
    }
};
