#pragma once
// What a load or a dump from the unit brought that lies outside the unit's
// ranges: it is taken as it is, and said once.
#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "patch/BankDocument.h"

namespace tw::app {

// "Bank Load: 37 patches hold values outside the unit's ranges; patch 4:
// Dist 125, range 0–99" for the slots given records by what;
// caption names a parameter as the user reads it. "" when every value lies
// in its range.
std::string RangeReport(const std::string& what, const BankDocument& bank, const std::vector<int>& given,
                        const std::function<QString(std::string_view name)>& caption);

}  // namespace tw::app
