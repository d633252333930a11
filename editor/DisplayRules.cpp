#include "editor/DisplayRules.h"

#include "patch/ConfigSections.h"
#include "editor/PatchName.h"

namespace tw::editor {
namespace {

constexpr int kLastConfig = 7;

}  // namespace

PatchRecord ShownRecord(PatchRecord p, int shownConfig, const QString& shownName) {
    if (p.QuadConfig > kLastConfig && shownConfig != kLastConfig) p.QuadConfig = kLastConfig;
    p.DelayMode = ShownDelayMode(p);
    if (const QString name = PatchNameText(p.Name); name != shownName) StorePatchName(p.Name, name);
    return p;
}

}  // namespace tw::editor
