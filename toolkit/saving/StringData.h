#pragma once

#include "toolkit/saving/ValueData.h"

namespace Utilities {

/// A saved text. Without a stored pair, loading gives the default and reloading gives no text.
class StringData final : public ValueData<OptionalText> {
public:
    using ValueData::ValueData;

    OptionalText GetSavedValue() override { return GetStringValue(); }
    void Load(const std::string& baseKey, const std::string& saverId) override {
        ValueData::Load(baseKey, saverId);
        if (Index() < 0) mValue = mDefaultValue;
    }

private:
    OptionalText ToText() const override { return mValue; }
};

}  // namespace Utilities
