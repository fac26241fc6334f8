#pragma once

#include "toolkit/numbers/BigNumberAlpha.h"
#include "toolkit/saving/DataGroup.h"
#include "toolkit/saving/ScalarData.h"

namespace Utilities {

/// A saved big number: its readable part under ".0" and its power under ".1".
class BigNumberData final : public DataGroup {
public:
    explicit BigNumberData(int id, const BigNumberAlpha& defaultValue = BigNumberAlpha(0));

    BigNumberAlpha Value() const { return {mReadable->Value(), mPow->Value()}; }
    void SetValue(const BigNumberAlpha& value);
    /// What the saver has for it, which leaves it as it is. Texts that make no number, as "inf"
    /// does not, give the default and a logged error.
    BigNumberAlpha GetSavedValue();

    void Load(const std::string& baseKey, const std::string& saverId) override;
    void Reload(bool clearIndex) override;

private:
    /// Two texts that can each be read may still make no number, as "inf" does not.
    void ResetIfDamaged();

    BigNumberAlpha mDefaultValue;
    std::shared_ptr<FloatData> mReadable;
    std::shared_ptr<IntegerData> mPow;
};

}  // namespace Utilities
