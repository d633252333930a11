#pragma once
// View > Zoom In, Zoom Out and Actual Size: the main window's panel and the
// buttons beside it drawn at 100 to 200 percent in steps, every control,
// caption and value box laid out anew at the size, so that the editor reads
// well on a large screen. The zoom is remembered between runs.
#include "forms/Form.h"
#include "forms/Menu.h"

namespace tw::app {

class PanelZoom {
public:
    // Adds the items to the View menu and zooms the form's client area to
    // the remembered size.
    PanelZoom(tw::forms::Form& form, tw::forms::Menu& view);

    tw::forms::MenuItem* ViewZoomIn;
    tw::forms::MenuItem* ViewZoomOut;
    tw::forms::MenuItem* ViewZoomReset;

    int Percent() const { return percent_; }

private:
    void ZoomTo(int percent);

    tw::forms::Form& form_;
    int percent_ = 100;
};

}  // namespace tw::app
