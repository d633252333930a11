#pragma once
// The editor on a bare panel of the main window's size, a fresh bank and the
// log lines it writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/Log.h"
#include "editor/QuadEditor.h"
#include "patch/BankDocument.h"
#include "testing/BankBackdoor.h"
#include "testing/QtApp.h"

class LogCapture : public tw::LogSink {
public:
    void LogLine(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

inline std::unique_ptr<QWidget> MakePanel() {
    auto panel = std::make_unique<QWidget>();
    panel->setObjectName("PanelQuad");
    panel->resize(996, 601);
    return panel;
}

class EditorFixture : public ::testing::Test {
protected:
    QApplication& app = tw::testing::EnsureQtApp();
    std::unique_ptr<QWidget> panel = MakePanel();
    tw::BankDocument bank;
    // The records as the unit or a file left them, set up without telling
    // the document's listeners.
    tw::PatchBankData& PatchBank = tw::BankBackdoor::Records(bank);
    tw::editor::QuadEditor editor{panel.get(), bank};
    LogCapture log;

    void SetUp() override {
        editor.FillModTargets();
        tw::SetLogSink(&log);
    }
    void TearDown() override { tw::SetLogSink(nullptr); }
};
