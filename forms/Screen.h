#pragma once
// The size of the primary display in pixels.
namespace tw::forms {

int ScreenWidth();
int ScreenHeight();

}  // namespace tw::forms
