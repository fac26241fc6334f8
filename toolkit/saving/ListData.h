#pragma once

#include <algorithm>

#include "toolkit/saving/JsonHelper.h"
#include "toolkit/saving/LeafData.h"

namespace Utilities {

/// A saved list, or none. A position outside the list throws, and so does removing from or
/// reordering no list.
template <class T>
class ListData final : public LeafData {
public:
    using List = std::optional<std::vector<T>>;

    explicit ListData(int id, List defaults = std::nullopt)
        : LeafData(id), mDefaultValues(std::move(defaults)) {}

    /// After changing it in place, call `MarkChange`.
    List& GetValues() { return mValues; }
    void SetValues(const List& values) {
        if (&values == &mValues) return;
        mValues = values;
        mChanged = true;
    }
    /// A stored list also becomes the value; one that cannot be read is logged, and the default
    /// does.
    List GetSavedValues() {
        const std::string text = GetStringValue().value_or("");
        if (text.empty()) return mDefaultValues;
        if (text == kNoList) return mValues = std::nullopt;
        const List stored = JsonHelper::GetJsonList<T>(text);
        return mValues = stored ? stored : mDefaultValues;
    }
    void MarkChange() { mChanged = true; }

    int Count() const { return mValues ? static_cast<int>(mValues->size()) : 0; }
    bool Contain(const T& value) const {
        return mValues && std::ranges::count(*mValues, value) > 0;
    }
    decltype(auto) Item(int index) { return mValues.value().at(index); }
    void SetItem(int index, T value) { Change().at(index) = std::move(value); }

    void Add(T value) { AddRange({&value, 1}); }
    void AddRange(std::span<const T> values) {
        // Copied first, as they may be a part of this very list.
        const std::vector<T> added(values.begin(), values.end());
        if (!mValues) mValues.emplace();
        Change().insert(mValues->end(), added.begin(), added.end());
    }
    /// The first that is equal.
    void Remove(const T& value) {
        std::vector<T>& values = Change();
        const auto found = std::ranges::find(values, value);
        if (found != values.end()) values.erase(found);
    }
    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) throw std::out_of_range("no such item in " + Key());
        Change().erase(mValues->begin() + index);
    }
    void Sort() {
        std::vector<T>& values = Change();
        std::stable_sort(values.begin(), values.end());
    }
    void Reverse() { std::ranges::reverse(Change()); }

    void Reset() override { SetValues(mDefaultValues); }
    bool Stage() override {
        if (!std::exchange(mChanged, false)) return false;
        SetStringValue(mValues ? JsonHelper::ListToJson(*mValues) : std::string(kNoList));
        return true;
    }
    bool Cleanable() override { return false; }

private:
    /// Apart from an empty list.
    static constexpr std::string_view kNoList = "null";

    void TakeSavedValue() override { mValues = GetSavedValues(); }
    std::vector<T>& Change() {
        std::vector<T>& values = mValues.value();
        mChanged = true;
        return values;
    }

    List mValues;
    List mDefaultValues;
};

}  // namespace Utilities
