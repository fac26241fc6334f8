/*
 * Checks the account that can be taken of what is on the screen: renderers as the screen's camera
 * sees them, and widgets of the canvas with their text, place and turn. Each test loads a scene,
 * takes an account and looks entries up by object path. A missing entry means that the thing could
 * not be seen.
 */
#include "engine/ui/Drawn.h"

#include "engine/ui/Text.h"
#include "tests/engine/render/TinyModel.h"
#include "tests/support/Boxes.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using WhatWasDrawn = EngineTest;

// The result points into the given account and is null if the path is not in it. It must not
// outlive that account; with a temporary one, only the test for null within the same expression is
// sound.
const Drawn::Sight* SightOf(const Drawn& drawn, std::string_view path) {
    const auto found = std::ranges::find(drawn.sights, path, &Drawn::Sight::path);
    return found == drawn.sights.end() ? nullptr : &*found;
}

const Drawn::Widget* WidgetOf(const Drawn& drawn, std::string_view path) {
    const auto found = std::ranges::find(drawn.widgets, path, &Drawn::Widget::path);
    return found == drawn.widgets.end() ? nullptr : &*found;
}

TEST_F(WhatWasDrawn, TellsWhereTheScreenCameraDrewEachRendererAndWhetherItWasInPlainView) {
    WriteAsset("tiny.glb", TinyModel());
    LoadObjects(R"({"name": "A", "model": "tiny.glb", "position": [0, 0, 5]},
                   {"name": "Eye", "components": [{"type": "Camera"}]},
                   {"name": "Preview", "components": [{"type": "Stage"},
                                                      {"type": "Camera", "order": -1}]})");
    Drawn drawn = Drawn::Take();
    // The camera on the stage adds no entry of its own, so the one model is listed once.
    ASSERT_EQ(drawn.sights.size(), 1u);
    const Drawn::Sight& quad = drawn.sights[0];
    EXPECT_EQ(quad.path, "/A/Quad");
    EXPECT_TRUE(quad.inPlainView);
    EXPECT_NEAR(quad.distance, 5, 0.01f);
    // From the middle of the screen up and to both sides.
    const Vec2 middle = drawn.screen / 2.0f;
    EXPECT_NEAR(quad.rect.min.y, middle.y, 1);
    EXPECT_GT(quad.rect.max.y, middle.y + 100);
    EXPECT_NEAR(quad.rect.Center().x, middle.x, 1);

    // The box stands halfway between the camera and the quad. A covered renderer keeps its entry
    // and only loses the plain view.
    AddBox({0, 1, 2.5f}, {4, 4, 0.2f});
    Step();
    drawn = Drawn::Take();
    ASSERT_TRUE(SightOf(drawn, "/A/Quad"));
    EXPECT_FALSE(SightOf(drawn, "/A/Quad")->inPlainView);

    // Of what reaches behind the camera, only the part in front is on the screen.
    Find("A").SetPosition({0.6f, 0, 0});
    Find("A").SetEuler({0, 90, 0});
    drawn = Drawn::Take();
    ASSERT_TRUE(SightOf(drawn, "/A/Quad"));
    EXPECT_GT(SightOf(drawn, "/A/Quad")->rect.min.x, middle.x);

    Find("Eye").SetEuler({0, 180, 0});
    Find("A").SetPosition({0, 0, 5});
    EXPECT_FALSE(SightOf(Drawn::Take(), "/A/Quad"));
}

TEST_F(WhatWasDrawn, ShowsTheWidgetsThatCanBeSeenWithWhatTheySay) {
    LoadObjects(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Hint", "rect": {"anchor": "BottomLeft", "size": 200},
       "components": [{"type": "Text", "text": "Fly to marker A"}]},
      {"name": "Faded", "rect": {"size": 100},
       "components": [{"type": "CanvasGroup", "alpha": 0}], "children": [
         {"name": "Face", "rect": "Stretch", "components": [{"type": "Image"}]}]},
      {"name": "Off", "active": false, "rect": {"size": 100}, "components": [{"type": "Image"}]},
      {"name": "Turned", "rect": {"size": 100}, "rotation": [0, 0, -90],
       "components": [{"type": "Image"}]}]})");
    Step();
    const Drawn drawn = Drawn::Take();
    const Drawn::Widget* hint = WidgetOf(drawn, "/Canvas/Hint");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text, "Fly to marker A");
    EXPECT_EQ(hint->rect.min, Vec2(0));
    // The image itself is opaque; it is the alpha of 0 in the group above it that keeps it out.
    EXPECT_FALSE(WidgetOf(drawn, "/Canvas/Faded/Face"));
    EXPECT_FALSE(WidgetOf(drawn, "/Canvas/Off"));
    ASSERT_TRUE(WidgetOf(drawn, "/Canvas/Turned"));
    // The turn keeps its sign: -90, not 270.
    EXPECT_NEAR(WidgetOf(drawn, "/Canvas/Turned")->turn, -90, 0.01f);
}

}  // namespace
