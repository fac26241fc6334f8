/*
 * Checks how layouts place and size their children and how text is split into lines. Most changes
 * are followed by a step before the check, because the layouts catch up with a frame. Lines of
 * text are compared as plain strings, which the fixture builds from the laid out letters.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;

struct Layouts : EngineTest {
    static Vec2 Place(std::string_view path) { return Find(path).LocalPosition(); }
    static Vec2 Size(std::string_view path) { return Find<RectTransform>(path).Size(); }
    /// With "|" between lines.
    static std::string Lines(const Text& text) {
        std::string lines;
        int line = 0;
        for (const auto& letter : text.Letters().letters) {
            if (std::exchange(line, letter.line) != letter.line) lines += '|';
            if (letter.code > ' ') {
                lines += letter.code < 128 ? static_cast<char>(letter.code) : '#';
            }
        }
        return lines;
    }
};

TEST_F(Layouts, AGridFollowsItsChildren) {
    LoadObjects(R"({"name": "Grid", "rect": {"size": [400, 400]}, "components": [
      {"type": "GridLayout", "spacing": [10, 20], "padding": [5, 6, 0, 0], "align": "TopLeft"}],
      "children": [{"name": "A", "rect": {"size": 100}}, {"name": "B", "rect": {"size": 100}},
                   {"name": "C", "rect": {"size": 100}}]})");
    // Positions are those of the centres, from the middle of the grid. The first is -200 + 5 + 50
    // = -145 across and 200 - 6 - 50 = 144 up; the next are a cell and its spacing on, 110 across
    // or 120 down.
    const Vec2 cells[] = {{-145, 144}, {-35, 144}, {-145, 24}};
    Step();
    EXPECT_EQ(Place("B"), cells[1]);
    EXPECT_EQ(Place("C"), cells[2]);

    Find("A").SetActive(false);
    Step();
    EXPECT_EQ(Place("C"), cells[1]);

    Find("B").MoveToLastSibling();
    Step();
    EXPECT_EQ(Place("C"), cells[0]);

    // A is still inactive and takes no cell, so the order is C, B, clone. Destroying B and then
    // moving C out brings the clone forward one cell at a time.
    const SceneObject& clone = Find("C").Clone(&Find("Grid"));
    Step();
    EXPECT_EQ(Vec2(clone.LocalPosition()), cells[2]);

    Find("B").Destroy();
    Step();
    EXPECT_EQ(Vec2(clone.LocalPosition()), cells[1]);

    Find("C").SetParent(nullptr);
    Step();
    EXPECT_EQ(Vec2(clone.LocalPosition()), cells[0]);
}

TEST_F(Layouts, ABubbleGrowsWithItsTextAndWrapsAtAPreferredWidth) {
    LoadObjects(R"({"name": "Bubble", "components": [{"type": "ContentSizeFitter"},
      {"type": "RowLayout", "padding": 10, "controlWidth": true, "controlHeight": true}], "children": [
        {"name": "Label", "components": [{"type": "Text", "wrap": true}, {"type": "LayoutElement"}]}]})");
    Text& label = Find<Text>("Label");
    label.SetText("one two three");
    Step();
    const Vec2 line = Size("Label");
    EXPECT_EQ(Lines(label), "onetwothree");
    EXPECT_THAT(Size("Bubble"), IsNear(line + 20.0f));

    Find<LayoutElement>("Label").SetPreferredWidth(line.x - 5);
    Step();
    EXPECT_EQ(Lines(label), "onetwo|three");
    // The label takes its preferred width, line.x - 5, even though the wrapped lines are shorter.
    // With 10 of padding on both sides that makes line.x + 15.
    EXPECT_THAT(Size("Bubble"), IsNear(Vec2(line.x + 15, line.y * 2 + 20)));
}

TEST_F(Layouts, TextIsReadWithItsMarkupWhateverItHolds) {
    // A broken UTF-8 sequence shows as one question mark and does not swallow the letter after it.
    // Only a complete tag with a readable colour is taken as markup; otherwise it is shown as
    // written, closing tag included.
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb", "a|b"},        {"é€", "##"},
        {"a\xC3", "a?"},        {"\x80z", "?z"},
        {"<color=#F00>a", "a"}, {"<color=red>a</color>", "<color=red>a</color>"},
        {"<color=", "<color="},
    };
    Text& text = Make<Text>();
    for (const auto& [written, shown] : cases) {
        text.SetText(written);
        EXPECT_EQ(Lines(text), shown);
    }
    text.wrap = true;
    text.SetText("abc");
    // A line holds at least one letter, however narrow the box.
    EXPECT_EQ(Lines(text), "a|b|c") << "in a box of no width";
}

TEST_F(Layouts, TextShrinksUntilItFits) {
    Text& text = Make<Text>();
    text.SetText("A rather long label");
    const float half = text.PreferredSize(0) / 2;
    text.Rectangle().SetSize({half, 100});
    text.shrink = true;
    EXPECT_LE(text.Letters().extent.x, half);
    // The lower bound makes sure that the text shrinks no further than it needs to.
    EXPECT_GT(text.Letters().extent.x, half * 0.9f);
}

}  // namespace
