#pragma once
// The program's windows over a MIDI service of the test's own that offers
// one device, "tonewright-sim".
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QString>
#include <functional>

#include "app/device/Device.h"
#include "app/device/DeviceTransfers.h"
#include "app/windows/Error.h"
#include "app/main/Main.h"
#include "app/tests/AppFixture.h"
#include "forms/Menu.h"
#include "midi/Midi.h"
#include "midi/tests/FakeMidiBackend.h"
#include "testing/ModalDriver.h"

using namespace tw::app;

class MidiWindowsFixture : public AppFixture {
protected:
    tw::testing::FakeMidiBackend service;

    void SetUp() override {
        service.outPorts = {"tonewright-sim"};
        service.inPorts = {"tonewright-sim"};
        AppFixture::SetUp();
        // A Bank Write sends the bank at once: the backup before it has tests of its own.
        BackupBeforeWrite(false);
    }
    void TearDown() override {
        VerifyWrites(true);  // as every test starts
        tw::MidiClose();
        tw::MidiInit();
        AppFixture::TearDown();
    }

    // Startup as the program runs it, the user opening the device it offers.
    void StartupOpeningTheDevice() {
        tw::testing::ModalDriver user([](QWidget*) { FormDevice->ButtonMidiDevOpen->click(); });
        MainForm->Startup();
    }

    // Device > Back Up Before Writing clicked into the state on.
    static void BackupBeforeWrite(bool on) {
        tw::forms::MenuItem* item = MainForm->Transfers->DeviceBackupBeforeWrite;
        if (item->isChecked() != on) item->Click();
    }

    // Device > Verify Writes clicked into the state on.
    static void VerifyWrites(bool on) {
        tw::forms::MenuItem* item = MainForm->Transfers->DeviceVerifyWrites;
        if (item->isChecked() != on) item->Click();
    }

    // Runs the message loop until done() holds; false after ten seconds.
    static bool RunUntil(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > 10000) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

    // Runs the message loop until the device has been told the outcome of
    // every message handed to it; false after ten seconds.
    static bool SendsDone() {
        return RunUntil([] { return !MainForm->TheDevice.Sending(); });
    }

    // Clicks control and returns the error window's text, or "" if none came
    // once what it sent is out.
    static QString ErrorShownBy(QPushButton* control) {
        return ErrorShownBy([control] { control->click(); });
    }
    static QString ErrorShownBy(tw::forms::MenuItem* control) {
        return ErrorShownBy([control] { control->Click(); });
    }
    static QString ErrorShownBy(const std::function<void()>& click) {
        QString shown;
        tw::testing::ModalDriver user([&](QWidget* modal) {
            if (modal != FormError) return;
            shown = FormError->LabelError->Caption();
            FormError->ButtonOk->click();
        });
        click();
        SendsDone();
        return shown;
    }
};
