#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Math.h"

namespace Utilities::Pattern::Data {

/// The lookups that lists of both kinds of stat share. `Id` and `BaseValue` are members of `T`. A
/// form without a level uses the base value, and a missing id gives the fallback.
template <class T, auto Id, auto BaseValue>
class AttributeList {
public:
    float GetAttValue(int id, int level, float fallback) const {
        const T* found = Find(id);
        return found ? found->GetValue(level) : fallback;
    }
    int GetAttIntValue(int id, int fallback) const {
        const T* found = Find(id);
        return found ? Engine::RoundToInt(std::invoke(BaseValue, *found)) : fallback;
    }
    int GetAttIntValue(int id, int level, int fallback) const {
        const T* found = Find(id);
        return found ? found->GetIntValue(level) : fallback;
    }
    bool GetAttBoolValue(int id, bool fallback) const {
        const T* found = Find(id);
        return found ? std::invoke(BaseValue, *found) >= 1 : fallback;
    }
    bool GetAttBoolValue(int id, int level, bool fallback) const {
        const T* found = Find(id);
        return found ? found->GetBoolValue(level) : fallback;
    }

    std::string LogValues() const {
        std::string text;
        for (const T& stat : Attributes) {
            text += fmt::format("{}Id:{}, Value:{}", text.empty() ? "" : "/", std::invoke(Id, stat),
                                std::invoke(BaseValue, stat));
        }
        return text;
    }

    /// The values at a level by id, summed where stats share one.
    std::map<int, float> AssembleAtts(int level) const {
        std::map<int, float> sums;
        for (const T& stat : Attributes) sums[std::invoke(Id, stat)] += stat.GetValue(level);
        return sums;
    }

    std::vector<T> Attributes;

protected:
    const T* Find(int id) const {
        const auto found = std::ranges::find(Attributes, id, Id);
        return found == Attributes.end() ? nullptr : &*found;
    }
};

}  // namespace Utilities::Pattern::Data
