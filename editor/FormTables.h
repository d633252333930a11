#pragma once
// The editor's containers and radio groups, described once; the form builds
// them from these tables in order, parents first.
#include <span>
#include <vector>

#include "editor/RecordField.h"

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

// A radio group shows its field as the selected item index; groups with
// rules of their own, or bound to no field yet, have none here.
struct RadioGroupDescriptor {
    const char* name;
    const char* caption;
    std::vector<const char*> items;
    int columns;
    const char* parent;
    Rect rect;
    RadioEvent event;
    Bytes8 field;
    Section section;
};

// A check box is ticked while its field holds 1.
struct CheckBoxDescriptor {
    const char* name;
    const char* caption;
    const char* parent;
    Bytes8 field;
    Section section;
};

std::span<const ContainerDescriptor> Containers();
std::span<const RadioGroupDescriptor> RadioGroups();
std::span<const CheckBoxDescriptor> CheckBoxes();

// The modulation targets, in the order a target field indexes them.
std::span<const char* const> ModTargetNames();

}  // namespace tw::editor
