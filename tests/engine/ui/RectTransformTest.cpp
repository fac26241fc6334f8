/*
 * Checks how rectangles turn anchors, margins, pivots and sizes into places on the screen. The
 * canvas has its own units and scales them to the screen, so the tests either work at 1920 by
 * 1080, where a unit is a pixel, or convert by the scale. Positions are in pixels, anchored
 * positions in canvas units.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;

struct Rects : EngineTest {
    void Resize(int width, int height) {
        Service<Screen>().width = width;
        Service<Screen>().height = height;
        // The canvas takes up the new size with the next frame, so nothing may be measured before
        // this step.
        Step();
    }
    void LoadCanvas(const std::string& children) {
        LoadObjects(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
                    children + "]}");
    }
    static RectTransform& Box(std::string_view path) { return Find<RectTransform>(path); }
};

TEST_F(Rects, TheCanvasShowsAtLeastTheReferenceSizeOnAnyScreen) {
    LoadCanvas(R"({"name": "Corner", "active": false,
                   "rect": {"anchor": "TopRight", "position": [-100, -50], "size": 10}})");
    // The scale is the smaller of width / 1920 and height / 1080, and the other direction gets
    // more units. For 960 by 720 that is 0.5, hence 1920 by 1440. The corner is inactive and has
    // to follow all the same.
    const struct {
        int width, height;
        Vec2 units;
    } screens[] = {{1280, 720, {1920, 1080}},
                   {960, 720, {1920, 1440}},
                   {2520, 1080, {2520, 1080}},
                   {1, 1, {1920, 1920}}};
    for (const auto& [width, height, units] : screens) {
        Resize(width, height);
        const float scale = static_cast<float>(width) / units.x;
        EXPECT_THAT(Box("Canvas").Size(), IsNear(units));
        EXPECT_FLOAT_EQ(Find("Canvas").LocalScale().x, scale);
        EXPECT_THAT(Find("Corner").Position(),
                    IsNear(Vec3(Vec2(width, height) - Vec2(100, 50) * scale, 0)));
    }
}

TEST_F(Rects, SceneFilesPlaceThem) {
    Resize(1920, 1080);
    WriteAsset("badge.json", R"({"rect": {"anchor": "Left", "position": [5, 0], "size": 20}})");
    // Margins run left, top, right, bottom, while the rectangles count y upwards: a right margin
    // of 3 ends at 1917 and a top one of 2 at 1078. A named anchor sets the pivot too, unless one
    // is given. On a direction that is not stretched the size counts, not the margin. Keys beside
    // a template replace only what they name, so the badge stays 5 from the left.
    const std::pair<std::string, Rect> cases[] = {
        {R"("rect": "Stretch")", {{0, 0}, {1920, 1080}}},
        {R"("rect": {"margin": [1, 2, 3, 4]})", {{1, 4}, {1917, 1078}}},
        {R"("rect": {"size": [100, 40], "position": [10, 0]})", {{920, 520}, {1020, 560}}},
        {R"("rect": {"anchor": "StretchTop", "size": 80, "margin": 20})",
         {{20, 1000}, {1900, 1080}}},
        {R"("rect": {"anchor": "BottomLeft", "pivot": "Center", "size": 10})", {{-5, -5}, {5, 5}}},
        {R"("rect": {"anchor": [0.5, 0, 1, 0.5]})", {{960, 0}, {1920, 540}}},
        {R"("template": "badge.json", "rect": {"size": 40})", {{5, 520}, {45, 560}}},
    };
    for (const auto& [keys, expected] : cases) {
        LoadCanvas(R"({"name": "Box", )" + keys + "}");
        EXPECT_THAT(Box("Box").ScreenRect().min, IsNear(expected.min)) << keys;
        EXPECT_THAT(Box("Box").ScreenRect().max, IsNear(expected.max)) << keys;
    }
}

TEST_F(Rects, PositionsAndAnchoredPositionsAgreeOnAFreshInactiveClone) {
    LoadCanvas(R"({"name": "Small", "rect": {"size": 100}, "children": [
        {"name": "Marker", "active": false, "rect": {"anchor": "BottomLeft", "position": [30, 60]}}]})");
    SceneObject& clone = Find("Marker").Clone(&Find("Canvas"));
    // The scale is 2 / 3 here, so the anchored position (30, 60), now counted from the canvas's
    // corner, becomes (20, 40).
    EXPECT_THAT(clone.Position(), IsNear(Vec3(20, 40, 0)));

    clone.SetPosition({200, 100, 7});
    clone.SetActive(true);
    Step();
    EXPECT_THAT(clone.Position(), IsNear(Vec3(200, 100, 7)));
    EXPECT_THAT(RectOf(clone).AnchoredPosition(), IsNear(Vec2(300, 150)));

    // Changing the parent keeps the place on the screen and works out the anchored position anew.
    clone.SetParent(&Find("Small"));
    EXPECT_THAT(clone.Position(), IsNear(Vec3(200, 100, 7)));
    clone.SetParent(&Find("Canvas"));
    Resize(1920, 1080);
    // After a change of size it is the anchored position that holds: (300, 150) units are as many
    // pixels at scale 1.
    EXPECT_THAT(Vec2(clone.Position()), IsNear(Vec2(300, 150)));
}

TEST_F(Rects, MovingThePivotAndTheObjectAlikeLeavesAllInPlace) {
    LoadCanvas(R"({"name": "Button", "rect": {"margin": 100},
                   "children": [{"name": "Label", "rect": {"size": 10}}]})");
    const Rect before = Box("Label").ScreenRect();
    RectTransform& button = Box("Button");
    button.SetPivot({0.5f, 0});
    // The pivot went from the middle to the lower edge, which is half a height down. Without
    // moving the object by as much, the box and its label would shift up.
    button.Object().SetLocalPosition(button.Object().LocalPosition() -
                                     kUp * button.Size().y / 2.0f);
    EXPECT_THAT(Box("Label").ScreenRect().min, IsNear(before.min));
    EXPECT_THAT(button.OffsetMin(), IsNear(Vec2(100)));
}

}  // namespace
