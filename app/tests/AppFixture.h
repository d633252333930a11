#pragma once
// The program's windows, created as the program entry creates them, for one
// test at a time.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/Program.h"
#include "testing/QtApp.h"

class AppFixture : public ::testing::Test {
protected:
    QApplication& app = tw::testing::EnsureQtApp();

    void SetUp() override {
        SetupApplication();
        CreateForms();
    }
    void TearDown() override { FreeForms(); }
};
