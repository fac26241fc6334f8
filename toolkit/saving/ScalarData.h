#pragma once

#include <cstdint>

#include "toolkit/saving/ValueData.h"

namespace Utilities {

/// A saved number or flag. A text that cannot be read gives the default and a logged error.
template <class T>
class ScalarData final : public ValueData<T> {
public:
    using ValueData<T>::ValueData;

    T GetSavedValue() override;

private:
    OptionalText ToText() const override;
};

using BoolData = ScalarData<bool>;
using IntegerData = ScalarData<int>;
using LongData = ScalarData<std::int64_t>;
using FloatData = ScalarData<float>;

}  // namespace Utilities
