#include "editor/DisplayRules.h"

#include "editor/ConfigLayout.h"
#include "editor/PatchName.h"

namespace tw::editor {
namespace {

constexpr int kLastConfig = 7;
constexpr std::uint8_t kMultitapMode = 3;

}  // namespace

PatchRecord ShownRecord(PatchRecord p, int shownConfig, const QString& shownName) {
    if (p.QuadConfig > kLastConfig && shownConfig != kLastConfig) p.QuadConfig = kLastConfig;
    const ConfigLayout& layout = LayoutOf(p.QuadConfig);
    if (layout.delayLeft != 0 && !layout.multitap && p.DelayMode == kMultitapMode) p.DelayMode = 0;
    if (const QString name = PatchNameText(p.Name); name != shownName) StorePatchName(p.Name, name);
    return p;
}

}  // namespace tw::editor
