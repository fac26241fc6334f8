#pragma once

#include <utility>

#include "toolkit/saving/LeafData.h"

namespace Utilities {

/// A leaf that holds one value and knows when it has changed.
template <class T>
class ValueData : public LeafData {
public:
    explicit ValueData(int id, T defaultValue = T())
        : LeafData(id), mDefaultValue(std::move(defaultValue)) {}

    const T& Value() const { return mValue; }
    void SetValue(T value) {
        if (value == mValue) return;
        mValue = std::move(value);
        mChanged = true;
    }
    /// What the saver has for it, which leaves the leaf as it is.
    virtual T GetSavedValue() = 0;

    void Reset() override { SetValue(mDefaultValue); }
    bool Stage() override {
        if (!std::exchange(mChanged, false)) return false;
        SetStringValue(ToText());
        return true;
    }
    bool Cleanable() override { return Index() >= 0 && mValue == mDefaultValue; }

protected:
    void TakeSavedValue() override { mValue = GetSavedValue(); }
    virtual OptionalText ToText() const = 0;

    T mValue{};
    T mDefaultValue;
};

}  // namespace Utilities
