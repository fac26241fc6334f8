#pragma once

#include "toolkit/attributes/AttributeParse.h"

namespace Utilities::Pattern::Data {

/// A stat that grows with a level.
class BaseAttribute {
public:
    BaseAttribute() = default;
    BaseAttribute(int id, float value, int unlock = 0, float increase = 0, float max = 0)
        : mId(id), mUnlock(unlock), mIncrease(increase), mValue(value), mMax(max) {}
    explicit BaseAttribute(const AttributeParse& row)
        : BaseAttribute(row.id, row.value, row.unlock, row.increase, row.max) {}
    virtual ~BaseAttribute() = default;

    int id() const { return mId; }
    /// The first level at which it counts.
    int unlock() const { return mUnlock; }
    float increase() const { return mIncrease; }
    /// At the level at which it unlocks.
    float value() const { return mValue; }
    /// Above 0, the most that it gains.
    float max() const { return mMax; }

    float GetValue(int level) const;
    int GetIntValue(int level) const;
    bool GetBoolValue(int level) const { return GetValue(level) >= 1; }
    /// The value, and its gain at the next level when there is one.
    virtual std::string GetDescription(int level, int nextLevel) const;

private:
    int mId = -1;
    int mUnlock = 0;
    float mIncrease = 0;
    float mValue = 0;
    float mMax = 0;
};

}  // namespace Utilities::Pattern::Data
