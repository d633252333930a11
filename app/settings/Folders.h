#pragma once
// The folder each file dialog starts in: where the user last chose a file
// with it, kept in the settings between runs; the home folder before that.
namespace tw::forms {
class OpenDialog;
}

void RememberFolder(tw::forms::OpenDialog* dialog);
