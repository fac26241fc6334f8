#pragma once

#include "toolkit/saving/FunData.h"

namespace Utilities {

/// A node that stores a pair of its own.
class LeafData : public FunData {
public:
    using FunData::FunData;

    void Load(const std::string& baseKey, const std::string& saverId) override {
        FunData::Load(baseKey, saverId);
        TakeSavedValue();
    }
    void Reload(bool clearIndex) override {
        FunData::Reload(clearIndex);
        TakeSavedValue();
        mChanged = false;
    }

protected:
    /// Replaces its value with the stored one, or the default.
    virtual void TakeSavedValue() = 0;

    bool mChanged = false;
};

}  // namespace Utilities
