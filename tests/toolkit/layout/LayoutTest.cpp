/*
 * Runs the layout components against a small canvas loaded from JSON and compares the resulting
 * rectangles. Most tests share one row with three active children and an inactive one, and differ
 * in the component put on it. Components act when the test steps frames or calls them directly, so
 * placements are read only after that.
 */
#include "engine/core/Screen.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/layout/ContentRectSizeFilter.h"
#include "toolkit/layout/CustomProgressBar.h"
#include "toolkit/layout/HorizontalAlignmentUI.h"
#include "toolkit/layout/ScreenSafeArea.h"

using namespace Engine;
using namespace Utilities;

namespace {

class ToolkitLayout : public ToolkitTest {
protected:
    // The argument is the inside of a JSON object, without braces, because it is spliced into the
    // row's component list. The inactive child "Off" sits between A and B, so a layout that
    // counted it would shift B and C.
    void LoadRow(const std::string& component) {
        LoadObjects(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Row", "rect": "Stretch", "components": [{)" +
                    component + R"(}], "children": [
                {"name": "A", "rect": {"size": 20}}, {"name": "Off", "active": false},
                {"name": "B", "rect": {"size": 20}}, {"name": "C", "rect": {"size": 20}}]}]})");
    }
    static Vec2 Place(std::string_view name) {
        return Find<RectTransform>(name).AnchoredPosition();
    }
};

TEST_F(ToolkitLayout, ARowPlacesItsActiveChildren) {
    // With a distance of 10, three active children span 20, so C stands 20 to the right of A.
    // Counting "Off" would make that 30. The maximum width of 15 shrinks the step to 5, while y
    // still rises by 1 per child.
    const std::tuple<std::string, Vec2, Vec2> cases[] = {
        {R"("alignmentType": "Left")", {0, 0}, {20, 2}},
        {R"("alignmentType": "Right")", {-20, -2}, {0, 0}},
        {R"("alignmentType": "Center")", {-10, 1}, {10, 3}},
        {R"("maxContainerWidth": 15)", {0, 0}, {10, 2}},
    };
    for (const auto& [field, first, last] : cases) {
        LoadRow(R"("type": "HorizontalAlignmentUI", "autoWhenStart": true, "cellDistance": 10,
                   "yOffset": 1, )" +
                field);
        Step();
        EXPECT_THAT(Place("A"), IsNear(first)) << field;
        EXPECT_THAT(Place("C"), IsNear(last)) << field;
    }
}

TEST_F(ToolkitLayout, ARowMovesOverTimeAlsoWhenAChildGoes) {
    LoadRow(R"("type": "HorizontalAlignmentUI", "cellDistance": 100)");
    Step();
    bool finished = false;
    // The move takes four frames: after two, C is halfway to 200.
    Find<HorizontalAlignmentUI>("Row").AlignByTweener({kUnowned, [&] { finished = true; }});
    Step(2);
    EXPECT_THAT(Place("C"), IsNear(Vec2(100, 0)));
    EXPECT_FALSE(finished);
    // B goes in mid-move. C must still reach 200, its target in the row of three, and the end must
    // still be reported.
    Find("B").Destroy();
    Step(2);
    EXPECT_THAT(Place("C"), IsNear(Vec2(200, 0)));
    EXPECT_TRUE(finished);
}

TEST_F(ToolkitLayout, ContentWrapsAndCentresItsChildren) {
    LoadRow(R"("type": "ContentRectSizeFilter", "m_Content": ".", "m_ContentSizeBonus": 4)");
    auto& content = Find<RectTransform>("Row");
    // The row is loaded stretched, so its anchors are brought together first to make its size its
    // own rather than its parent's.
    content.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    Find<RectTransform>("C").SetAnchoredX(100);
    auto& fitter = Find<ContentRectSizeFilter>("Row");
    fitter.RepositionChildren();
    // A and B lie at 0 and C at 100, each 20 wide, so they cover -10 to 110. That is 120, plus the
    // bonus of 4. Centring them moves the midpoint 50 to 0, which takes A to -50.
    EXPECT_THAT(content.Size(), IsNear(Vec2(124, 24)));
    EXPECT_THAT(Place("A"), IsNear(Vec2(-50, 0)));

    // The index counts active children only: 2 is C, and 3 is out of range although the row has
    // four children.
    fitter.MoveContentToChild(2, true);
    EXPECT_THAT(Vec2(Find("C").Position()), IsNear(Service<Screen>().Size() / 2.0f));
    fitter.MoveContentToChild(3, false);
    ExpectError("Index is invalid");
}

TEST_F(ToolkitLayout, ARootKeepsToTheSafeAreaUnlessAnEdgeIsFixed) {
    Screen& screen = Service<Screen>();
    screen.unsafeBottomLeft = {80, 20};
    screen.unsafeTopRight = {40, 10};
    LoadRow(R"("type": "ScreenSafeArea", "canvas": "/Canvas", "root": ".", "fixedTop": true)");
    Step();
    const Rect shown = Find<RectTransform>("Row").ScreenRect();
    EXPECT_THAT(shown.min, IsNear(Vec2(80, 20), 0.01f));
    EXPECT_THAT(shown.max, IsNear(screen.Size(), 0.01f));

    auto& area = Find<ScreenSafeArea>("Row");
    area.root->SetAnchors(Vec2(0), Vec2(1));
    area.fixedTop = false;
    area.CheckSafeArea();
    // Two screen pixels make one canvas unit here, so the insets of 10 above and 20 below take 5 +
    // 10 = 15 from the height.
    EXPECT_EQ(area.root->Size(), Find<RectTransform>("Canvas").Size() - Vec2(0, 15));
    EXPECT_THAT(log.Take(Log::Level::Info),
                testing::ElementsAre(testing::EndsWith(
                    "Offset Top: (width:20, height:5)\nOffset Bottom: (width:-40, height:-10)")));
}

TEST_F(ToolkitLayout, AProgressBarScalesTheSpriteBelowItsBackground) {
    CustomProgressBar bar;
    bar.sprProgressBar = Make<SpriteRenderer>();
    SceneObject& value =
        Make<SpriteRenderer>("Value", &SceneObject::Create("Pivot", &bar.Object())).Object();
    value.SetLocalScale(3);
    // The amount is clamped to 1 and written to x alone, so a scale of (3, 3, 3) becomes (1, 3,
    // 3).
    bar.SetFillAmount(1.5f);
    EXPECT_EQ(value.LocalScale(), Vec3(1, 3, 3));
}

}  // namespace
