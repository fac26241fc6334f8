/*
 * Runs behaviour trees written as JSON on a test component and checks which actions they start,
 * end and abort, and in what order. The actions write their names into a record on the component,
 * which a test takes and compares after some steps. An action that lasts also leaves a reference
 * to itself there, so that the test can end it from outside.
 */
#include "engine/behaviour/BehaviourTree.h"

#include "engine/behaviour/BehaviourRegistry.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;

struct Sentry : Component {
    bool IsAsleep() const { return asleep; }
    // Empties the record, so that each check sees only what came since the last.
    std::string Take() { return std::exchange(done, {}); }

    bool asleep = false;
    bool near = false;
    std::string done;
    Ref<ActionTask> running;
};

struct Deed : ActionTask {
    static void Describe(TypeBuilder<Deed>& type) {
        type.Field("name", &Deed::name).Field("lasts", &Deed::lasts);
    }
    std::string Description() const override { return "Do " + name; }
    void OnExecute() override {
        // Thrown before anything is recorded, so a nameless deed leaves no trace in the record.
        if (name.empty()) throw std::runtime_error("nameless");
        Agent<Sentry>().done += name + " ";
        Agent<Sentry>().running = this;
        if (!lasts) EndAction();
    }
    void OnAborted() override { Agent<Sentry>().done += "aborted "; }

    std::string name;
    bool lasts = false;
};

struct BehaviourTreeTest : EngineTest {
    void Register(TypeRegistry&) override {
        auto& registry = Service<BehaviourRegistry>();
        registry.AddCondition("asleep", &Sentry::IsAsleep);
        registry.AddCondition("near", &Sentry::near);
        registry.AddTask<Deed>("Deed");
    }
    // Loads the tree at once, so a mistake in it is thrown from here.
    Sentry& Plant(std::string_view tree) {
        WriteAsset("tree.json", tree);
        auto& sentry = Make<Sentry>();
        sentry.Object().Add<BehaviourTree>().tree = LoadAsset<BehaviourFile>("tree.json");
        return sentry;
    }
};

TEST_F(BehaviourTreeTest, OnlyAGuardInterruptsWhatRuns) {
    Sentry& sentry = Plant(R"({"condition": "asleep", "is": false, "guards": {"selector": [
        {"sequence": [{"condition": "near"},
                      {"action": "Deed", "with": {"name": "strike", "lasts": true}},
                      {"action": "Deed", "with": {"name": "rest"}}]},
        {"action": "Deed", "with": {"name": "chase"}}]}})");
    Step(2);
    EXPECT_EQ(sentry.Take(), "chase chase ");
    sentry.near = true;
    Step();
    // The condition before a running action is not asked again: strike goes on, and once it ends,
    // rest follows.
    sentry.near = false;
    Step(3);
    sentry.running->EndAction();
    Step();
    EXPECT_EQ(sentry.Take(), "strike rest ");

    sentry.near = true;
    Step();
    // The guard does interrupt: strike is aborted, and starts afresh when the sentry wakes. Had
    // the late end counted, rest would follow in the record.
    sentry.asleep = true;
    Step(3);
    // Too late: it must not count for the next run.
    sentry.running->EndAction();
    sentry.asleep = false;
    Step(3);
    EXPECT_EQ(sentry.Take(), "strike aborted strike ");

    // A failed strike fails its sequence, so the selector falls back to chase. The next step
    // begins anew with strike, which deactivating the object aborts.
    sentry.running->EndAction(false);
    Step(2);
    sentry.Object().SetActive(false);
    EXPECT_EQ(sentry.Take(), "chase strike aborted ");
}

TEST_F(BehaviourTreeTest, ATaskThatThrowsHasFailed) {
    // The first deed has no name and throws, which makes the selector try the other.
    Sentry& sentry = Plant(
        R"({"selector": [{"action": "Deed"}, {"action": "Deed", "with": {"name": "other"}}]})");
    Step();
    ExpectError("nameless");
    EXPECT_EQ(sentry.Take(), "other ");
}

TEST_F(BehaviourTreeTest, AMistakeInTheFileIsNamedWhenItLoads) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sequence": [{"condition": "hungry"}]})", "hungry"},
        {R"({"action": "Dance"})", "Dance"},
        {R"({"action": "Deed", "with": {"colour": 1}})", "colour"},
        {R"({"parallel": []})", "expected a sequence"},
    };
    for (const auto& [tree, named] : cases) {
        EXPECT_THAT([&] { Plant(tree); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        testing::HasSubstr("tree.json"), testing::HasSubstr(named))));
    }
}

}  // namespace
