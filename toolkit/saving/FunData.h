#pragma once

#include <memory>
#include <span>

#include "engine/core/Ref.h"
#include "toolkit/saving/KeyValue.h"

namespace Utilities {

class DataSaver;

/// A node of the tree of saved values. Its key is the ids from the top down to it, as "1.2.3".
class FunData : public Engine::Tracked {
public:
    explicit FunData(int id) : mId(id) {}

    int Id() const { return mId; }
    /// Empty until it is loaded.
    const std::string& Key() const { return mKey; }
    /// The position of its pair in its saver, or -1 while that is not known.
    int Index() const;
    /// Throws `std::logic_error` when it is not registered.
    Utilities::DataSaver& DataSaver() const;

    virtual std::span<const std::shared_ptr<FunData>> Children() const { return {}; }
    virtual void Load(const std::string& baseKey, const std::string& saverId);
    /// After the whole tree is loaded.
    virtual void PostLoad() {}
    /// A failure is logged.
    virtual void SetStringValue(OptionalText text);
    virtual OptionalText GetStringValue();
    virtual void ClearIndex() { mIndex = -1; }
    virtual void HandlePause(bool /*paused*/) {}
    virtual void HandleQuit() {}
    /// Drops unstaged changes for what the saver has in memory.
    virtual void Reload(bool clearIndex);
    /// Back to the default.
    virtual void Reset() = 0;
    /// Hands the saver what has changed; false when nothing has.
    virtual bool Stage() = 0;
    /// Whether its stored pair only repeats the default.
    virtual bool Cleanable() = 0;

private:
    int mId;
    std::string mKey;
    mutable int mIndex = -1;
    std::string mSaverIdString;
};

}  // namespace Utilities
