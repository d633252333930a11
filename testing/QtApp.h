#pragma once
// GUI tests share one QApplication for the whole test process.
class QApplication;

namespace tw::testing {

QApplication& EnsureQtApp();

}  // namespace tw::testing
