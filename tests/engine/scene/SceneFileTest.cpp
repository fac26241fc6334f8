/*
 * Checks how scene files and templates become objects: overrides, references between objects,
 * cloning, error messages, loading in the background and changes of parent. The fixture registers
 * Probe and writes the small files that the tests share, and each test adds its own objects
 * through LoadObjects or a scene file. Probe's fields hold the references under test, and the
 * Journal shows whether any hook ran.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre, testing::IsEmpty;

class SceneFile : public EngineTest {
    void Register(TypeRegistry& types) override {
        types.Add<Probe>();
        // The three paths cover the ways to look something up: "/" is the root of the template,
        // ".." the parent, and "/Socket" is not in this file at all, so the scene that uses the
        // template must supply it.
        WriteAsset("lamp.json", R"({"name": "Lamp", "position": [0, 1, 0], "children": [
            {"name": "Arm", "children": [{"name": "Bulb", "components": [
                {"type": "Probe", "number": 1, "objects": ["/", "..", "/Socket"]}]}]}]})");
        // Both references stay within the template: one goes through the parent to a sibling, the
        // other starts at the root and ends in a method name after the dot.
        WriteAsset("pair.json", R"({"name": "Pair", "children": [
            {"name": "One", "components": [
                {"type": "Probe", "other": "../Two", "bound": "/Two.Ping"}]},
            {"name": "Two", "components": [{"type": "Probe"}]}]})");
        WriteAsset("ring.json", R"({"name": "Ring", "template": "ring.json"})");
        WriteAsset("scenes/Other.json", R"({"objects": [{"name": "Other"}]})");
    }
};

TEST_F(SceneFile, TemplatesTakeOverridesAndFindWhatTheyNeedAroundThem) {
    // "Socket" comes last although both lamps refer to it, so references can be resolved only once
    // all objects exist. Under "children", "parent" adds a new object below a node of the
    // template, while "node" changes one that is already there.
    LoadObjects(R"(
        {"name": "First", "template": "lamp.json", "at": "/Socket"},
        {"name": "Second", "template": "lamp.json",
         "set": {"Bulb:Probe.number": 2, "Bulb:Probe.other": "/First/Bulb", "Arm.active": false},
         "children": [{"name": "Shade", "parent": "Bulb"}, {"node": "Arm", "tag": "Bent"}]},
        {"name": "Socket", "position": [5, 0, 0], "rotation": [90, 0, 0]})");

    const Probe& second = Find<Probe>("Second/Bulb");
    EXPECT_EQ(Find<Probe>("First/Bulb").number, 1);
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(second.other, &Find<Probe>("First/Bulb"));
    EXPECT_THAT(second.objects, ElementsAre(&Find("Second"), &Find("Second/Arm"), &Find("Socket")));
    EXPECT_EQ(Find("Shade").Path(), "/Second/Arm/Bulb/Shade");
    EXPECT_EQ(Find("Second/Arm").tag, "Bent");
    // The bulb itself is active, but the override switched off "Arm" above it.
    EXPECT_FALSE(second.IsLive());
    // The lamp's own (0, 1, 0) is turned by the socket's 90 degrees about x into (0, 0, 1) and
    // added to (5, 0, 0).
    EXPECT_THAT(Find("First").Position(), IsNear(Vec3(5, 0, 1)));
}

TEST_F(SceneFile, AClonePointsIntoItselfAndKeepsWhatPointsOutside) {
    SceneObject& stored = Service<Templates>().Load("pair.json");
    EXPECT_TRUE(stored.IsTemplate());
    // Loading a template must not run any hook of its components.
    EXPECT_THAT(Journal::Take(), IsEmpty());

    SceneObject& first = stored.Clone();
    // The stored template lies outside the clone, so this reference must stay the same in the
    // second clone, whereas "other" must move to the clone's own "Two".
    first.Find("Two")->Require<Probe>().objects = {&stored};
    SceneObject& second = first.Clone();
    // The new name tells the second clone's object from the first one's in the journal line below.
    second.Find("Two")->SetName("Twin");
    const Probe& one = second.Find("One")->Require<Probe>();
    EXPECT_FALSE(second.IsTemplate());
    EXPECT_EQ(&one.other->Object(), second.Find("Twin"));
    EXPECT_THAT(one.other->objects, ElementsAre(&stored));
    Journal::Take();
    one.bound();
    EXPECT_THAT(Journal::Take(), ElementsAre("Twin ping"));
}

TEST_F(SceneFile, AFaultGivesOneErrorThatSaysWhereAndLeavesTheOldSceneRunning) {
    // Each pair is the text put between the brackets of "objects" and what the error must say. An
    // error inside a template names the template's file but the object's path in the scene: the
    // lamp finds no "/Socket" here, so its third reference, objects[2], is at fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "A",)", "scenes/Bad.json: parse error at line 1"},
        {R"({"position": 1})", "scenes/Bad.json: objects[0]: \"name\" is missing"},
        {R"({"name": "A", "colour": 1})", "scenes/Bad.json: /A: colour: unknown field"},
        {R"({"name": "A", "layer": 32})", "/A: layer: expected a number from 0 to 31"},
        {R"({"name": "A", "scale": [1, 2]})", "/A: scale: expected 3 numbers"},
        {R"({"name": "A", "components": [{"type": "Prob"}]})", "unknown component \"Prob\""},
        {R"({"name": "A", "components": [{"type": "Probe", "number": "1"}]})",
         "scenes/Bad.json: /A: Probe: number: expected a whole number"},
        {R"({"name": "A", "components": [{"type": "Probe", "objects": [".", "B"]}]})",
         "/A: Probe: objects[1]: there is no object \"B\""},
        {R"({"name": "A", "components": [{"type": "Probe", "bound": ".Pong"}]})", "\"Pong\""},
        {R"({"name": "A", "template": "lamp.json"})", "lamp.json: /A/Arm/Bulb: Probe: objects[2]"},
        {R"({"name": "A", "template": "pair.json", "set": {"One:Probe.nr": 1}})",
         "scenes/Bad.json: /A: set: One:Probe.nr: unknown field"},
        {R"({"name": "A", "template": "../lamp.json"})", "/A: template: ../lamp.json: no such"},
        {R"({"name": "A", "template": "ring.json"})", "templates contain each other"},
    };
    Service<Scenes>().LoadNow("Other");
    for (const auto& [objects, message] : cases) {
        WriteAsset("scenes/Bad.json", fmt::format(R"({{"objects": [{}]}})", objects));
        // Load does not throw for a bad file: the fault turns up as a logged error during the
        // step. LoadNow, at the end of the test, throws to its caller instead.
        Service<Scenes>().Load("Bad");
        Step();
        ExpectError(message);
        EXPECT_EQ(Service<Scenes>().ActiveName(), "Other");
    }
    // Some cases contain sound probes beside the fault, so an empty journal shows that nothing of
    // a refused scene was even created.
    EXPECT_THAT(Journal::Take(), IsEmpty());
    EXPECT_THROW(Service<Scenes>().LoadNow("Missing"), ContentError);
}

TEST_F(SceneFile, AnAsynchronousLoadWaitsUntilAllowedAndAnAdditiveOneCanBeUnloaded) {
    Scenes& scenes = Service<Scenes>();
    LoadObjects(R"({"name": "First"})");
    const auto load = scenes.LoadAsync("Other", LoadMode::Additive);
    load->allowActivation = false;
    // However many steps pass, the load stays at the ready mark until it is allowed to finish.
    Step(5);
    EXPECT_EQ(load->progress, SceneOperation::kReady);
    EXPECT_FALSE(scenes.IsLoaded("Other"));

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    // Held as a Ref, which turns false once the object is gone; a plain reference could not be
    // asked.
    const Ref<SceneObject> other = Find("Other");
    scenes.Unload("Other");
    Step();
    EXPECT_FALSE(other);
    EXPECT_TRUE(Find("First").IsActiveInHierarchy());
}

TEST_F(SceneFile, ReparentingKeepsThePlaceInTheWorld) {
    LoadObjects(R"({"name": "Arm", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2},
                   {"name": "Cup", "position": [3, 1, 0], "children": [
                       {"name": "Handle", "position": [0, 0, 1]}]})");
    EXPECT_THAT(Find("Handle").Position(), IsNear(Vec3(3, 1, 1)));
    Find("Cup").SetParent(&Find("Arm"));
    // From Arm at (1, 0, 0), Cup at (3, 1, 0) is (2, 1, 0) away. Undoing the quarter turn gives
    // (0, 1, 2), and halving it for the scale of 2 gives (0, 0.5, 1).
    EXPECT_THAT(Find("Cup").LocalPosition(), IsNear(Vec3(0, 0.5, 1)));
    EXPECT_THAT(Find("Handle").Position(), IsNear(Vec3(3, 1, 1)));
    Find("Arm").SetEuler({0, 0, 0});
    // With Arm turned back, Cup lies at (1, 0, 0) + 2 * (0, 0.5, 1) = (1, 1, 2). The handle, which
    // had kept its direction in the world, now turns along and sits one unit towards -x.
    EXPECT_THAT(Find("Handle").Position(), IsNear(Vec3(0, 1, 2)));
    // Handle is below Arm, so this would close a ring of parents.
    EXPECT_THROW(Find("Arm").SetParent(&Find("Handle")), std::invalid_argument);
}

}  // namespace
