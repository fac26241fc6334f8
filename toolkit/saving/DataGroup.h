#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "toolkit/saving/FunData.h"

namespace Utilities {

/// A node with children. It stores no pair of its own.
class DataGroup : public FunData {
public:
    using FunData::FunData;

    /// Gives the child back, also when its id is taken and it is therefore not added. Children are
    /// added before the group is loaded.
    template <class T>
    std::shared_ptr<T> AddData(std::shared_ptr<T> child) {
        Add(child);
        return child;
    }
    /// The same, and the group counts as changed.
    template <class T>
    std::shared_ptr<T> AddDataManually(std::shared_ptr<T> child) {
        mChanged = true;
        return AddData(std::move(child));
    }
    /// Logs an error when it is true.
    bool CheckExistedID(int id) const;
    /// The child's stored pair stays.
    void RemoveData(int id);
    int ChildCount() const { return static_cast<int>(mChildren.size()); }

    /// Each gives null for a child that is missing or not a `T`.
    template <class T>
    T* GetData(int id) const {
        return dynamic_cast<T*>(ChildWithId(id));
    }
    template <class T>
    T* GetDataByIndex(int index) const {
        return index < 0 || index >= ChildCount() ? nullptr
                                                  : dynamic_cast<T*>(mChildren[index].get());
    }
    /// Throws `std::out_of_range` without children.
    template <class T>
    T* GetRandomData() const {
        return dynamic_cast<T*>(&RandomChild());
    }

    /// The nodes without children at or below a node, depth first.
    static std::vector<Ref<FunData>> GetDescendant(FunData& root);
    std::vector<Ref<FunData>> GetDescendant() { return GetDescendant(*this); }

    /// Writes the saver when something was staged, or when it is forced to.
    void Save(bool force);
    void SaveAsync(Engine::Action completion);
    /// Stages one leaf a frame. While that runs, another call does nothing at all.
    void StageAsync(Engine::Action completion);
    Routine IEStageAsync(std::vector<Ref<FunData>> leaves, Engine::Action completion);

    /// Removes the pairs of its own children that only repeat their defaults.
    void CleanData();
    std::vector<int> GetCleanableIndexes() const;
    std::string GetJsonData() const;
    std::string GetSavedData() const;

    std::span<const std::shared_ptr<FunData>> Children() const override { return mChildren; }
    void Load(const std::string& baseKey, const std::string& saverId) override;
    void PostLoad() override;
    void ClearIndex() override;
    void HandlePause(bool paused) override;
    void HandleQuit() override;
    void Reload(bool clearIndex) override;
    void Reset() override;
    bool Stage() override;
    bool Cleanable() override;

protected:
    /// Adds a new child, for the members of a group that has a fixed layout.
    template <class T, class... Args>
    std::shared_ptr<T> MakeData(int id, Args&&... args) {
        return AddData(std::make_shared<T>(id, std::forward<Args>(args)...));
    }

private:
    void Add(std::shared_ptr<FunData> child);
    FunData* ChildWithId(int id) const;
    FunData& RandomChild() const;

    std::vector<std::shared_ptr<FunData>> mChildren;
    bool mIsStagging = false;
    bool mChanged = false;
};

}  // namespace Utilities
