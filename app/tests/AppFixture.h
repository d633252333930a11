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

    // Startup as the program runs it, the user cancelling the device dialog
    // it ends with.
    void StartupCancellingTheDeviceDialog() {
        tw::testing::ModalDriver user([](QWidget*) { FormDevice->ButtonMidiDevCancel->click(); });
        MainForm->Startup();
    }
};
