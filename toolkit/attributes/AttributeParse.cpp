/*
 * Turns rows of stat data into values at a level and into text for display or logs. A row holds
 * single numbers and lists of alternatives; GetValue settles which of them apply and leaves the
 * growth to ValueAtLevel, and the other readings build on it. The free functions work on whole
 * tables of rows.
 */
#include "toolkit/attributes/AttributeParse.h"

#include <fmt/core.h>

#include "engine/core/Codec.h"
#include "toolkit/attributes/Growth.h"
#include "toolkit/helpers/MiscHelper.h"
#include "toolkit/numbers/MathHelper.h"

namespace Utilities::Pattern::Data {

// The names are the keys under which the fields are described, so renaming one affects the data
// that uses it.
void AttributeParse::Describe(Engine::TypeBuilder<AttributeParse>& type) {
    type.Field("id", &AttributeParse::id)
        .Field("value", &AttributeParse::value)
        .Field("unlock", &AttributeParse::unlock)
        .Field("increase", &AttributeParse::increase)
        .Field("max", &AttributeParse::max)
        .Field("values", &AttributeParse::values)
        .Field("increases", &AttributeParse::increases)
        .Field("unlocks", &AttributeParse::unlocks)
        .Field("maxes", &AttributeParse::maxes)
        .Field("valueString", &AttributeParse::valueString);
}

float AttributeParse::GetValue(int level, const Overrides& indices) const {
    // An alternative counts where the row's own number is 0 and the index is not negative. With
    // values {3, 8} and index 1, an own value of 0 gives 8, but an own value of 2 stays 2. An
    // index past the end of the list throws std::out_of_range.
    const auto choose = [](float own, const std::vector<float>& others, int index) {
        return index >= 0 && own == 0 ? others.at(index) : own;
    };
    return ValueAtLevel(level, choose(value, values, indices.valueIndex),
                        choose(static_cast<float>(unlock), unlocks, indices.unlockIndex),
                        choose(increase, increases, indices.increaseIndex),
                        choose(max, maxes, indices.maxIndex));
}

int AttributeParse::GetIntValue(int level, const Overrides& indices) const {
    // Rounding comes last, after growth, so fractions gained per level are not lost on the way.
    return Engine::RoundToInt(GetValue(level, indices));
}

std::string AttributeParse::GetDescription(int level, int nextLevel,
                                           const Overrides& indices) const {
    const float now = GetValue(level, indices);
    const float next = GetValue(nextLevel);
    // Without a difference there is just the plain number, unrounded.
    if (nextLevel == level || next == now) return fmt::format("{}", now);
    return fmt::format("{} (<color=#299110>+{}</color>)", MathHelper::Round(now, 2),
                       MathHelper::Round(next - now, 2));
}

namespace AttributeParseExtenstion {

std::string LogValues(const std::vector<AttributeParse>& rows) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const AttributeParse& row : rows) {
        lines.push_back(fmt::format("Id:{}, Value:{}, Increase:{}, Max:{}", row.id, row.value,
                                    row.increase, row.max));
    }
    return MiscHelper::JoinString("\n", lines);
}

// The first row wins where ids repeat. The pointer leads into `rows` and lasts until the vector is
// changed or destroyed.
const AttributeParse* Find(const std::vector<AttributeParse>& rows, int id) {
    const auto found = std::ranges::find(rows, id, &AttributeParse::id);
    return found == rows.end() ? nullptr : &*found;
}

// A missing row gives 0, which the caller cannot tell from a stat that is 0. Use Find where that
// matters.
float GetValueOf(const std::vector<AttributeParse>& rows, int id, int level) {
    const AttributeParse* row = Find(rows, id);
    return row ? row->GetValue(level) : 0;
}

}  // namespace AttributeParseExtenstion
}  // namespace Utilities::Pattern::Data
