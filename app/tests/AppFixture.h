#pragma once
// The program's windows, created as the program entry creates them, for one
// test at a time.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/Device.h"
#include "app/Main.h"
#include "app/Program.h"
#include "testing/ModalDriver.h"
#include "testing/QtApp.h"

class AppFixture : public ::testing::Test {
protected:
    QApplication& app = tw::testing::EnsureQtApp();

    void SetUp() override {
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
