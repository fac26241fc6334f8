#pragma once

#include "engine/core/Log.h"
#include "toolkit/helpers/ObjectCopier.h"
#include "toolkit/saving/LeafData.h"

namespace Utilities {

/// A saved record, or none, as JSON. `T` is described and has `int CompareTo(const T&) const`, by
/// which a change made in place is noticed too.
template <class T>
class ObjectData final : public LeafData {
public:
    using Object = std::optional<T>;

    explicit ObjectData(int id, Object defaultValue = std::nullopt)
        : LeafData(id), mDefaultValue(std::move(defaultValue)) {}

    /// While there is none, it starts over as a copy of the default.
    Object& Value() {
        if (!mValue && mDefaultValue) mValue = mCompareValue = mDefaultValue;
        return mValue;
    }
    void SetValue(const Object& value) {
        if (!Differ(mValue, value)) return;
        mCompareValue = Clone(value);
        mValue = value;
        mChanged = true;
    }
    /// A text that cannot be read is logged, and the default becomes the value.
    Object GetSavedValue() {
        const std::string text = GetStringValue().value_or("");
        if (text.empty()) return mDefaultValue;
        try {
            return Engine::FromJson<Object>(text, Key());
        } catch (const Engine::ContentError& error) {
            Engine::Log::Error("{}", error.what());
            SetValue(mDefaultValue);
            return mDefaultValue;
        }
    }
    static Object Clone(const Object& source) { return ObjectCopier::Clone(source); }

    void Reset() override { SetValue(mDefaultValue); }
    bool Stage() override {
        if (!std::exchange(mChanged, false) && !Differ(mValue, mCompareValue)) return false;
        SetStringValue(Engine::ToJson(mValue));
        mCompareValue = Clone(mValue);
        return true;
    }
    bool Cleanable() override { return false; }

private:
    void TakeSavedValue() override { mValue = GetSavedValue(); }
    static bool Differ(const Object& a, const Object& b) {
        return a && b ? a->CompareTo(*b) != 0 : a.has_value() != b.has_value();
    }

    Object mValue;
    Object mDefaultValue;
    Object mCompareValue;
};

}  // namespace Utilities
