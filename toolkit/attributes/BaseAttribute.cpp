/*
 * Values a stat by passing its stored fields to the shared growth formula, on which the rounded
 * number and the text both build.
 */
#include "toolkit/attributes/BaseAttribute.h"

#include <fmt/core.h>

#include "toolkit/attributes/Growth.h"
#include "toolkit/numbers/MathHelper.h"

namespace Utilities::Pattern::Data {

float BaseAttribute::GetValue(int level) const {
    return ValueAtLevel(level, mValue, static_cast<float>(mUnlock), mIncrease, mMax);
}

int BaseAttribute::GetIntValue(int level) const {
    return Engine::RoundToInt(GetValue(level));
}

std::string BaseAttribute::GetDescription(int level, int nextLevel) const {
    const float now = GetValue(level);
    const float next = GetValue(nextLevel);
    // A capped or falling stat shows no gain. With value 10 and increase 2.5, levels 1 and 2 give
    // "10 (+2.5)".
    if (next <= now) return fmt::format("{}", now);
    return fmt::format("{} (+{})", MathHelper::Round(now, 2), MathHelper::Round(next - now, 2));
}

}  // namespace Utilities::Pattern::Data
