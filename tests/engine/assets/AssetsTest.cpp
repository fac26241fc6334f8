#include "engine/assets/Assets.h"

#include <atomic>
#include <thread>

#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::atomic<int> loads;

/// Takes long enough for the others to come while it loads. A path that says "broken" fails, and
/// one that says "itself" needs itself.
struct Slow {
    static std::shared_ptr<Slow> Load(const std::string& path) {
        ++loads;
        std::this_thread::sleep_for(20ms);
        if (path.find("broken") != std::string::npos) throw ContentError(path + ": broken");
        if (path.find("itself") != std::string::npos) LoadAsset<Slow>(path);
        return std::make_shared<Slow>();
    }
};

class Loading : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loads = 0;
    }
};

TEST_F(Loading, AnAssetForeseenAndAskedForOnManyThreadsIsLoadedOnce) {
    Assets& assets = Service<Assets>();
    assets.Foresee<Slow>("a");
    std::vector<Asset<Slow>> got(4);
    {
        std::vector<std::jthread> threads;
        threads.reserve(got.size());
        for (Asset<Slow>& each : got) {
            threads.emplace_back([&] { each = assets.Load<Slow>("a"); });
        }
    }
    for (const Asset<Slow>& each : got) EXPECT_EQ(each, assets.Load<Slow>("a"));
    EXPECT_EQ(loads, 1);

    // Foreseen and never used, it goes with the rest of what nobody uses.
    assets.Foresee<Slow>("b");
    got.clear();
    assets.DropUnused();
    assets.Load<Slow>("a");
    assets.Load<Slow>("b");
    EXPECT_EQ(loads, 4);
}

TEST_F(Loading, WhatFailsOnAnotherThreadIsThrownByTheLoadThatNeedsIt) {
    Assets& assets = Service<Assets>();
    for (const char* path : {"broken", "itself"}) {
        assets.Foresee<Slow>(path);
        const auto message = std::string(path) == "broken" ? "broken: broken" : "needs itself";
        EXPECT_THAT([&] { assets.Load<Slow>(path); },
                    ThrowsMessage<ContentError>(HasSubstr(message)));
        // Nothing of a failure is kept: the next load tries again.
        const int before = loads;
        EXPECT_THROW(assets.Load<Slow>(path), ContentError);
        EXPECT_GT(loads, before);
        assets.Settle();
    }
}

}  // namespace
