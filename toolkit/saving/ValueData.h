#pragma once

#include <utility>

#include "toolkit/saving/FunData.h"

namespace Utilities {

/// A leaf that holds one value and knows when it has changed.
template <class T>
class ValueData : public FunData {
public:
    explicit ValueData(int id, T defaultValue = T())
        : FunData(id), mDefaultValue(std::move(defaultValue)) {}

    const T& Value() const { return mValue; }
    void SetValue(T value) {
        if (value == mValue) return;
        mValue = std::move(value);
        mChanged = true;
    }
    /// What the saver has for it, which leaves the leaf as it is.
    virtual T GetSavedValue() = 0;

    void Load(const std::string& baseKey, const std::string& saverId) override {
        FunData::Load(baseKey, saverId);
        mValue = GetSavedValue();
    }
    void Reload(bool clearIndex) override {
        FunData::Reload(clearIndex);
        mValue = GetSavedValue();
        mChanged = false;
    }
    void Reset() override { SetValue(mDefaultValue); }
    bool Stage() override {
        if (!std::exchange(mChanged, false)) return false;
        SetStringValue(ToText());
        return true;
    }
    bool Cleanable() override { return Index() >= 0 && mValue == mDefaultValue; }

protected:
    virtual OptionalText ToText() const = 0;

    T mValue{};
    T mDefaultValue;
    bool mChanged = false;
};

}  // namespace Utilities
