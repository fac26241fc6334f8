#include "toolkit/saving/BigNumberData.h"

#include "engine/core/Log.h"

namespace Utilities {

BigNumberData::BigNumberData(int id, const BigNumberAlpha& defaultValue)
    : DataGroup(id),
      mDefaultValue(defaultValue),
      mReadable(MakeData<FloatData>(0, defaultValue.readableValue)),
      mPow(MakeData<IntegerData>(1, defaultValue.pow)) {}

void BigNumberData::SetValue(const BigNumberAlpha& value) {
    mReadable->SetValue(value.readableValue);
    mPow->SetValue(value.pow);
}

BigNumberAlpha BigNumberData::GetSavedValue() {
    const float readable = mReadable->GetSavedValue();
    const int pow = mPow->GetSavedValue();
    try {
        return {readable, pow};
    } catch (const std::exception& error) {
        Engine::Log::Error("can not use key {}: {}", Key(), error.what());
        return mDefaultValue;
    }
}

void BigNumberData::Load(const std::string& baseKey, const std::string& saverId) {
    DataGroup::Load(baseKey, saverId);
    ResetIfDamaged();
}

void BigNumberData::Reload(bool clearIndex) {
    DataGroup::Reload(clearIndex);
    ResetIfDamaged();
}

void BigNumberData::ResetIfDamaged() {
    try {
        Value();
    } catch (const std::exception& error) {
        Engine::Log::Error("can not use key {}: {}", Key(), error.what());
        Reset();
    }
}

}  // namespace Utilities
