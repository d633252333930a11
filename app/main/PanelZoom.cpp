/*
 * Steps the form's client area through a fixed list of percentages from three View menu items.
 * Both the clicks and the remembered size at construction go through ZoomTo, which scales the
 * form, disables items with no step left and stores the setting.
 */
#include "app/main/PanelZoom.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "app/settings/SettingKeys.h"

namespace tw::app {

namespace {

// Must stay ascending: the zoom items search it by halves, and its ends are the limits.
constexpr int kSteps[] = {100, 125, 150, 175, 200};

// The step nearest to a remembered value, whatever the file holds.
int NearestStep(int percent) {
    // For example, 112 gives 100 (12 away against 13), while 113 gives 125.
    return *std::min_element(std::begin(kSteps), std::end(kSteps),
                             [percent](int a, int b) { return std::abs(a - percent) < std::abs(b - percent); });
}

}  // namespace

PanelZoom::PanelZoom(tw::forms::Form& form, tw::forms::Menu& view) : form_(form) {
    view.addSeparator();
    ViewZoomIn = view.AddItem("ViewZoomIn", "Zoom &In");
    // Ctrl+= too: the same key without Shift on most layouts.
    ViewZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ViewZoomIn->OnClick = [this](QObject*) {
        const int* next = std::upper_bound(std::begin(kSteps), std::end(kSteps), percent_);
        if (next != std::end(kSteps)) ZoomTo(*next);
    };
    ViewZoomOut = view.AddItem("ViewZoomOut", "Zoom &Out");
    ViewZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ViewZoomOut->OnClick = [this](QObject*) {
        // Finds the current step itself, so the one before it is next smaller: 150 goes to 125.
        const int* at = std::lower_bound(std::begin(kSteps), std::end(kSteps), percent_);
        if (at != std::begin(kSteps)) ZoomTo(*(at - 1));
    };
    ViewZoomReset = view.AddItem("ViewZoomReset", "&Actual Size");
    ViewZoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    ViewZoomReset->OnClick = [this](QObject*) { ZoomTo(kSteps[0]); };
    // Comes last because ZoomTo enables or disables all three items.
    ZoomTo(NearestStep(settings::PanelZoom.Get()));
}

void PanelZoom::ZoomTo(int percent) {
    if (percent != percent_) form_.SetClientZoom(percent / 100.0);
    percent_ = percent;
    ViewZoomIn->SetEnabled(percent < kSteps[std::size(kSteps) - 1]);
    ViewZoomOut->SetEnabled(percent > kSteps[0]);
    ViewZoomReset->SetEnabled(percent != kSteps[0]);
    // A remembered 130, taken as 125, is overwritten here at startup.
    if (settings::PanelZoom.Get() != percent) settings::PanelZoom.Set(percent);
}

}  // namespace tw::app
