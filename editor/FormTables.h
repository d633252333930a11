#pragma once
// The editor's containers, radio groups and check boxes, described once; the
// form builds them from these tables in order, parents first. A radio group
// or check box is joined by name to its parameter in the core
// (patch/Parameters.h), which gives its items, field and section.
#include <span>

#include "patch/Parameters.h"

namespace tw::editor {

// The panel the whole editor stands on.
inline constexpr const char* kEditorPanel = "PanelQuad";

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

struct ContainerDescriptor {
    const char* name;
    const char* caption;  // nullptr: a plain panel without caption
    const char* parent;
    Rect rect;
};

// Which handler a radio group's click goes to.
enum class RadioEvent : unsigned char { None, QuadParamChange, DelayModeClick };

// A radio group shows its field as the selected item index; the groups with
// rules of their own are the modes, and those bound to no field yet.
struct RadioGroupDescriptor {
    constexpr RadioGroupDescriptor(const char* name_, const char* caption_, int columns_, const char* parent_,
                                   Rect rect_, RadioEvent event_)
        : name(name_), caption(caption_), columns(columns_), parent(parent_), rect(rect_), event(event_),
          param(&ParameterNamed(name_)) {}

    const char* name;
    const char* caption;
    int columns;
    const char* parent;
    Rect rect;
    RadioEvent event;
    const Parameter* param;  // the core's row of the same name
};

// A check box is ticked while its field holds 1.
struct CheckBoxDescriptor {
    constexpr CheckBoxDescriptor(const char* name_, const char* caption_, const char* parent_)
        : name(name_), caption(caption_), parent(parent_), param(&ParameterNamed(name_)) {}

    const char* name;
    const char* caption;
    const char* parent;
    const Parameter* param;  // the core's row of the same name
};

std::span<const ContainerDescriptor> Containers();
std::span<const RadioGroupDescriptor> RadioGroups();
std::span<const CheckBoxDescriptor> CheckBoxes();

// The modulation targets, in the order a target field indexes them.
std::span<const char* const> ModTargetNames();

}  // namespace tw::editor
