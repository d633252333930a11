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
#include "patch/PatchBank.h"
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
    tw::editor::QuadEditor editor{panel.get()};
    LogCapture log;

    void SetUp() override {
        tw::InitPatchBank();
        editor.FillModTargets();
        tw::SetLogSink(&log);
    }
    void TearDown() override { tw::SetLogSink(nullptr); }
};
