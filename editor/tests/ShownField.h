#pragma once
// The record field a parameter's control shows, worked out from the core's
// tables alone, as the display tests expect it.
#include "patch/ConfigSections.h"
#include "patch/Parameters.h"

// Its own field, or for a bar of its own rules the one its mode chooses: the
// pre or post EQ level by the pre/post choice (only 0 is pre), the MISC level
// by the configuration; none where the configuration has no MISC level.
inline tw::RecordField FieldShown(const tw::Parameter& p, const tw::PatchRecord& r) {
    if (p.chosen.empty()) return p.field;
    if (p.chosen.size() == 2) return tw::Field(p.chosen[r.PrePostEq == 0 ? 0 : 1]);
    const auto level = tw::SectionsOf(r.QuadConfig).miscLevel;
    return level ? tw::Field(level) : tw::NoField;
}
