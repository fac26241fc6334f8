/*
 * Checks route finding over MapPath nodes and the two movers that travel along positions. The
 * fixture builds a small graph in which links hold in one direction, and the helpers turn a route
 * into a string of node names. Searches run both at once and in the background, so the tests
 * destroy nodes or load another scene between asking for a route and waiting for the task.
 */
#include "framework/paths/AutoMovingMapPath.h"
#include "tests/framework/FrameworkTest.h"

namespace {

using namespace Engine;
using namespace Kavo;

struct PathsTest : FrameworkTest {
    /// Two ways of equal length from A to D, and a longer one that is listed first.
    void SetUp() override {
        // A reaches D by ABD and by ACD, three nodes each, and by AECD, which starts with the
        // first link of A. A search that took the first way it met would return the long one.
        FrameworkTest::SetUp();
        LoadObjects(R"(
          {"name": "A", "position": [3, 0, 0],
           "components": [{"type": "MapPath", "ID": 1, "ConnectTo": ["/E", "/B", "/C"]}]},
          {"name": "B", "components": [{"type": "MapPath", "ID": 2, "ConnectTo": ["/A", "/D"]}]},
          {"name": "C", "components": [{"type": "MapPath", "ID": 3, "ConnectTo": ["/D"]}]},
          {"name": "D", "components": [{"type": "MapPath", "ID": 4}]},
          {"name": "E", "components": [{"type": "MapPath", "ID": 5, "ConnectTo": ["/C"]}]},
          {"name": "Mover", "components": [{"type": "AutoMovingMapPath"}]})");
    }
    static MapPath& Node(std::string_view name) { return Find<MapPath>(name); }
    static std::string Names(const MapPath::Route& route) {
        std::string names;
        for (const Ref<MapPath>& node : route) names += node->Object().Name();
        return names;
    }
    static std::string Search(std::string_view from, std::string_view to) {
        return Names(MapPath::FindPathNew(Node(from), Node(to)));
    }
    void Finish(const Task<>& task) {
        EXPECT_TRUE(AwaitThreads([&] { return task.Ended(); }));
    }
};

TEST_F(PathsTest, TheShortestRouteIsKeptUntilOneOfItsNodesGoes) {
    // A route to the start itself is empty, and so is one that cannot be found: D has no links of
    // its own, although others lead to it.
    EXPECT_EQ(Search("A", "A"), "");
    EXPECT_EQ(Search("D", "A"), "");
    EXPECT_EQ(Search("A", "D"), "ABD");
    // Clearing the links of B does not drop the route already found through it, but destroying B
    // does, and then ACD takes its place.
    Node("B").ConnectTo.clear();
    EXPECT_EQ(Search("A", "D"), "ABD");
    Find("B").Destroy();
    EXPECT_EQ(Search("A", "D"), "ACD");
}

TEST_F(PathsTest, AMoverTakesTheLastRouteAskedForAndAvoidsNodesThatWentMeanwhile) {
    auto& mover = Find<AutoMovingMapPath>("Mover");
    const Task<> first = mover.UpdatePath(Node("E"), Node("D"));
    const Task<> second = mover.UpdatePath(Node("A"), Node("D"));
    // B goes after both requests were made, so ABD may not be used even if the search had already
    // found it. The first request must still end, but its route from E must not replace the later
    // one.
    Find("B").Destroy();
    Finish(first);
    Finish(second);
    EXPECT_EQ(Names(mover.listMapPath), "ACD");
    EXPECT_TRUE(mover.Moving);
    EXPECT_FLOAT_EQ(mover.totalTime, 0.5f);

    CoreGame::DEV() = false;
    Finish(mover.UpdatePath(Node("D"), Node("A")));
    ExpectError("Stuck Mover From: D To: A");
    EXPECT_FALSE(mover.Moving);
}

TEST_F(PathsTest, SearchesOverlapAndOutliveTheirScene) {
    std::vector<MapPath*> chain;
    for (int i = 0; i < 300; ++i) {
        chain.push_back(&Make<MapPath>());
        // These numbers stay clear of the IDs 1 to 5 that the fixture's nodes have.
        chain[i]->ID = 100 + i;
        if (i > 0) chain[i - 1]->ConnectTo = {chain[i]};
    }
    std::vector<Task<MapPath::Route>> searches;
    for (size_t i = 1; i < chain.size(); ++i) {
        searches.push_back(MapPath::FindPathInBackground(*chain[0], *chain[i]));
        // A direct search between neighbours has to work while the background searches are still
        // pending.
        ASSERT_EQ(MapPath::FindPathNew(*chain[i - 1], *chain[i]).size(), 2u);
    }
    const Task<> moving = Find<AutoMovingMapPath>("Mover").UpdatePath(*chain[1], *chain.back());
    // From here on the nodes are gone with their scene, so the raw pointers in the chain must not
    // be used again; the tasks alone are still read.
    LoadObjects(R"({"name": "Elsewhere"})");

    Finish(moving);
    for (size_t i = 0; i < searches.size(); ++i) {
        ASSERT_TRUE(AwaitThreads([&] { return searches[i].Ended(); }));
        // Search i leads from node 0 to node i + 1, which makes i + 2 nodes: 2 for the first
        // search and 300 for the last.
        EXPECT_EQ(searches[i].Result().size(), i + 2);
    }
}

TEST_F(PathsTest, AFullQueueOfPositionsMakesTheObjectJumpAhead) {
    auto& mover = Make<AutoMoving>();
    for (int i = 1; i <= 10; ++i) mover.UpdatePath({12 * i, 0, 0});
    EXPECT_FLOAT_EQ(mover.totalTime, 1);
    // The ten positions are 12, 24 and so on up to 120. The eleventh finds the list full: the
    // object jumps to 24, the second of them, and the list stays at ten.
    mover.UpdatePath({});
    EXPECT_EQ(mover.Object().Position(), Vec3(24, 0, 0));
    EXPECT_EQ(mover.listPath.size(), 10u);
}

}  // namespace
