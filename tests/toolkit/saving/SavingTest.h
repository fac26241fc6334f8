#pragma once

#include "engine/storage/Preferences.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/saving/DataManager.h"
#include "toolkit/saving/DataSaverContainer.h"

/// A manager with the main group 1 on the saver "save".
class SavingTest : public ToolkitTest {
protected:
    /// Starts a new application, in which `root` is empty and not yet loaded.
    void Launch() {
        root.reset();
        Restart();
        Utilities::DataSaverContainer::GetBackends() = backends;
        const bool firstUse = Utilities::DataSaverContainer::GetData("save").empty();
        saver = Utilities::DataSaverContainer::CreateSaver("save", true);
        if (firstUse) ExpectError("KeyValue");
        manager = Make<Utilities::DataManager>();
        root = manager->AddMainDataGroup(std::make_shared<Utilities::DataGroup>(1), *saver);
    }

    template <class T, class... Args>
    T& Add(int id, Args... args) {
        return *root->AddData(std::make_shared<T>(id, args...));
    }

    Utilities::DataSaverContainer::Backends backends;
    std::shared_ptr<Utilities::DataSaver> saver;
    Ref<Utilities::DataManager> manager;
    std::shared_ptr<Utilities::DataGroup> root;
};
