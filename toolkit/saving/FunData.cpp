#include "toolkit/saving/FunData.h"

#include "engine/core/Log.h"
#include "toolkit/saving/DataSaverContainer.h"

namespace Utilities {

int FunData::Index() const {
    // The position is only a guess: anyone who shares the saver may have removed pairs before it.
    if (mIndex >= 0) mIndex = DataSaver().Find(mKey, mIndex);
    return mIndex;
}

DataSaver& FunData::DataSaver() const {
    if (const auto saver = DataSaverContainer::GetSaver(mSaverIdString)) return *saver;
    throw std::logic_error(
        fmt::format("there is no saver \"{}\" for the key \"{}\"", mSaverIdString, mKey));
}

void FunData::Load(const std::string& baseKey, const std::string& saverId) {
    mKey = baseKey.empty() ? std::to_string(mId) : fmt::format("{}.{}", baseKey, mId);
    mSaverIdString = saverId;
}

void FunData::SetStringValue(OptionalText text) {
    Engine::Log::Guard(nullptr, [&] {
        if (Index() < 0) {
            mIndex = DataSaver().Set(mKey, std::move(text));
        } else {
            DataSaver().Set(mIndex, std::move(text));
        }
    });
}

OptionalText FunData::GetStringValue() {
    return Index() < 0 ? DataSaver().Get(mKey, mIndex) : DataSaver().Get(mIndex);
}

void FunData::Reload(bool clearIndex) {
    if (clearIndex) mIndex = -1;
}

}  // namespace Utilities
