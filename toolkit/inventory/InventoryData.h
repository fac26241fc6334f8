#pragma once

#include <set>

#include "toolkit/inventory/InventoryItem.h"
#include "toolkit/saving/DataGroup.h"
#include "toolkit/saving/ListData.h"
#include "toolkit/saving/ScalarData.h"

namespace Utilities {

/// A saved list of items with unique ids. An item that gets its id here carries a buzz mark, for
/// "not seen yet", until that is removed. Each failure is logged and gives false.
template <std::derived_from<IInventoryItem> T>
class InventoryData : public DataGroup {
public:
    using DataGroup::DataGroup;

    int Count() const { return mItems->Count(); }
    /// These throw for an index outside the list.
    T& operator[](int index) { return mItems->Item(index); }
    T& GetItemByIndex(int index) { return mItems->Item(index); }
    void SetItem(int index, T item) { mItems->SetItem(index, std::move(item)); }
    /// Null when there is none.
    T* GetItemById(int id) {
        const int index = id < 1 ? -1 : IndexOf(id);
        return index < 0 ? nullptr : &mItems->Item(index);
    }
    /// Has what was changed in place saved.
    void InternalChange() { mItems->MarkChange(); }

    /// Stores a copy, after giving the item an id if it has none.
    bool Insert(T& item) { return Insert(std::span(&item, 1)); }
    /// When an id clashes, none is stored, but the ids given before the clash stay given.
    bool Insert(std::span<T> items) {
        std::set<int> taken;
        for (int i = 0; i < Count(); ++i) taken.insert(mItems->Item(i).Id());
        std::set<int> reserved = taken;
        for (const T& item : items) reserved.insert(item.Id());

        for (T& item : items) {
            if (item.Id() < 1) item.SetId(HandOutId(reserved));
            if (!taken.insert(item.Id()).second) {
                return Fail("Id of inventory item must be unique!");
            }
        }
        mItems->AddRange(items);
        for (const T& item : items)
            mLastItemId->SetValue(std::max(mLastItemId->Value(), item.Id()));
        return true;
    }

    bool Update(const T& item) {
        const int index = IndexOf(item.Id());
        if (index < 0) return Fail("Could not update item, because Id is not found!");
        SetItem(index, item);
        return true;
    }

    bool Delete(const T& item) { return Delete(item.Id()); }
    /// The id is used again; its buzz mark stays.
    bool Delete(int id) {
        const int index = IndexOf(id);
        if (index < 0) return Fail("Could not delete item, because Id is not found!");
        mItems->RemoveAt(index);
        mDeletedIds->Add(id);
        return true;
    }

    bool Buzzed(int id) const { return mBuzzIds->Contain(id); }
    bool HasBuzz() const { return mBuzzIds->Count() > 0; }
    void RemoveBuzzId(int id) {
        if (Buzzed(id)) mBuzzIds->Remove(id);
    }
    std::vector<T*> GetBuzzedItems() {
        std::vector<T*> items;
        for (int i = 0; i < Count(); ++i) {
            if (Buzzed(mItems->Item(i).Id())) items.push_back(&mItems->Item(i));
        }
        return items;
    }

    void SortyById(bool des) { SortBy(&IInventoryItem::Id, des); }
    void SortyByRarity(bool des) { SortBy(&IInventoryItem::Rarity, des); }
    void SortByLevel(bool des) { SortBy(&IInventoryItem::Level, des); }
    void SortByQuantity(bool des) { SortBy(&IInventoryItem::Quantity, des); }
    void SortByBaseId(bool des) { SortBy(&IInventoryItem::BaseId, des); }

private:
    static bool Fail(std::string_view message) {
        Engine::Log::Error("{}", message);
        return false;
    }

    int IndexOf(int id) const {
        for (int i = 0; i < Count(); ++i) {
            if (mItems->Item(i).Id() == id) return i;
        }
        return -1;
    }

    int NextCount() {
        if (mLastItemId->Value() == std::numeric_limits<int>::max()) {
            throw std::overflow_error("the inventory " + Key() + " has run out of ids");
        }
        mLastItemId->SetValue(mLastItemId->Value() + 1);
        return mLastItemId->Value();
    }

    /// An id that is not among `reserved`, to which it is added.
    int HandOutId(std::set<int>& reserved) {
        const auto isFree = [&](int id) { return id >= 1 && !reserved.contains(id); };
        // The counter moves on also when a deleted id is used again.
        int counted = NextCount();
        int id = 0;
        while (!isFree(id) && mDeletedIds->Count() > 0) {
            id = mDeletedIds->Item(mDeletedIds->Count() - 1);
            mDeletedIds->RemoveAt(mDeletedIds->Count() - 1);
        }
        if (!isFree(id)) {
            while (!isFree(counted)) counted = NextCount();
            id = counted;
        }
        reserved.insert(id);
        if (!Buzzed(id)) mBuzzIds->Add(id);
        return id;
    }

    // An exchange sort: where equal keys end up is visible, and another sort would change that.
    void SortBy(int (IInventoryItem::*key)() const, bool descending) {
        for (int i = 0; i < Count(); ++i) {
            for (int j = i + 1; j < Count(); ++j) {
                T& first = mItems->Item(i);
                T& second = mItems->Item(j);
                const int a = (first.*key)();
                const int b = (second.*key)();
                if (descending ? b <= a : b >= a) continue;
                std::swap(first, second);
                InternalChange();
            }
        }
    }

    std::shared_ptr<ListData<T>> mItems = MakeData<ListData<T>>(0);
    std::shared_ptr<IntegerData> mLastItemId = MakeData<IntegerData>(1);
    std::shared_ptr<ListData<int>> mDeletedIds = MakeData<ListData<int>>(2);
    std::shared_ptr<ListData<int>> mBuzzIds = MakeData<ListData<int>>(3);
};

}  // namespace Utilities
