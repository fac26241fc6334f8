#pragma once

#include "engine/scene/Component.h"
#include "toolkit/saving/DataGroup.h"

namespace Utilities {

/// Holds the main groups of the tree of saved values, and saves them when the application is
/// paused and when it quits. Its owner creates the savers, adds the groups and calls `Init`.
class DataManager : public Engine::Component {
public:
    /// For an owner that wants to space its own saves out; `Save` itself never waits.
    static constexpr float MIN_TIME_BETWEEN_SAVES = 10;

    /// A second group of the same id and saver is added too, with an error logged.
    template <class T>
    std::shared_ptr<T> AddMainDataGroup(std::shared_ptr<T> group, const DataSaver& saver) {
        Add(group, saver);
        return group;
    }

    virtual void Init();
    /// Called after each automatic save.
    virtual void PushLocalDataToServer() {}

    void Load();
    void PostLoad();
    /// Writes the savers that have changes, or all when it is forced to. When one fails, the others
    /// are still written, and then its failure is thrown.
    void Save(bool force);
    void Reload(bool clearCache);
    /// Stores a backup's text and takes up its values.
    void Import(std::string_view json);
    /// The application's time at the last save that wrote something.
    float LastTimeSave() const { return mLastTimeSave; }

    /// The text of an asset; empty, with an error logged, when there is none.
    static std::string LoadFile(const std::string& path);

protected:
    void HandlePause(bool paused) override;
    void HandleQuit() override;

private:
    struct MainGroup {
        std::string saverId;
        std::shared_ptr<DataGroup> group;
    };

    void Add(std::shared_ptr<DataGroup> group, const DataSaver& saver);

    /// Those of one saver stand together.
    std::vector<MainGroup> mMainGroups;
    float mLastTimeSave = 0;
};

}  // namespace Utilities
