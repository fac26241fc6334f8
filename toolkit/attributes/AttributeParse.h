#pragma once

#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace Utilities::Pattern::Data {

/// Which entry of each of a row's arrays stands in for a field that is 0. Below 0, none does; an
/// entry that is needed and missing throws.
struct Overrides {
    int valueIndex = -1;
    int increaseIndex = -1;
    int unlockIndex = -1;
    int maxIndex = -1;
};

/// A stat that grows with a level, as a row of a table.
struct AttributeParse {
    static void Describe(Engine::TypeBuilder<AttributeParse>& type);

    float GetValue(int level, const Overrides& indices = {}) const;
    int GetIntValue(int level, const Overrides& indices = {}) const;
    bool GetBoolValue(int level, const Overrides& indices = {}) const {
        return GetValue(level, indices) >= 1;
    }
    /// The value, and in colour its change at the next level, which is valued without overrides.
    std::string GetDescription(int level, int nextLevel, const Overrides& indices = {}) const;

    int id = 0;
    float value = 0;
    int unlock = 0;
    float increase = 0;
    float max = 0;
    std::vector<float> values;
    std::vector<float> increases;
    std::vector<float> unlocks;
    std::vector<float> maxes;
    std::string valueString;
};

namespace AttributeParseExtenstion {

/// One line for each row.
std::string LogValues(const std::vector<AttributeParse>& rows);
/// Null when there is none.
const AttributeParse* Find(const std::vector<AttributeParse>& rows, int id);
/// 0 when there is no such row.
float GetValueOf(const std::vector<AttributeParse>& rows, int id, int level);

}  // namespace AttributeParseExtenstion
}  // namespace Utilities::Pattern::Data
