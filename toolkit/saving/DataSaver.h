#pragma once

#include "toolkit/saving/KeyValue.h"

namespace Utilities {

/// The pairs of one saver id, in memory, which are written all at once as one JSON array.
class DataSaver {
public:
    /// Reads what is stored. Throws `std::invalid_argument` for an id that cannot be stored.
    explicit DataSaver(std::string id);

    /// Gives the pair's position; a new key is appended.
    int Set(const std::string& key, OptionalText value);
    /// Throws `std::out_of_range`.
    void Set(int position, OptionalText value);
    /// The position is -1 when there is no such key.
    OptionalText Get(std::string_view key, int& position) const;
    OptionalText Get(int position) const;
    bool GetBoolean(std::string_view key, int& position, bool fallback) const;
    /// The position of a key or -1, without a search when the guess is right.
    int Find(std::string_view key, int guess = -1) const;

    void Remove(std::string_view key);
    /// Throws `std::out_of_range` before anything is removed.
    void RemoveKeys(std::vector<int> positions);
    /// Also saves.
    void RemoveAll();

    /// False when there was nothing to write.
    bool Save(bool force);
    /// Drops the pairs in memory for those that are stored now.
    void ReadStored();
    /// The pairs in the order of their keys. Throws when a key is not made of numbers.
    std::string GetCurrentData() const;
    std::string GetSavedData() const;

    std::string idString;

private:
    bool Holds(int position) const { return position >= 0 && position < std::ssize(dataList); }

    std::vector<KeyValue> dataList;
    bool mIsChanged = false;
};

}  // namespace Utilities
