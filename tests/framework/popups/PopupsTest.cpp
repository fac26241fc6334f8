/*
 * Checks the popup stack with its shadow, and the queue of toasts. Popups are loaded from assets
 * written by the test, shown through a task and closed by taps, while the order of siblings tells
 * what covers what. Toasts are watched frame by frame through the alpha of their canvas group,
 * because that shows when a text can be read.
 */
#include "framework/popups/ManagerPopup.h"
#include "framework/popups/ManagerToast.h"
#include "tests/framework/FrameworkTest.h"

namespace {

using namespace Engine;
using namespace Kavo;
using testing::ElementsAre;

// Registered as a type and listed in the catalog by the test, unlike the type below, whose popup
// therefore cannot be shown.
struct Notice : Popup {
    void OnCreated() override { Init(); }
};
struct Unlisted : Popup {};

struct PopupsTest : FrameworkTest {
    void Register(TypeRegistry& types) override {
        FrameworkTest::Register(types);
        types.Add<Notice>();
    }
    Notice& ShowNotice() {
        const auto shown = ManagerPopup::Instance->ShowPopup<Notice>();
        // Showing a popup takes some frames, so the result is read after the task has ended.
        EXPECT_TRUE(RunUntil([&] { return shown.Ended(); }));
        return *shown.Result();
    }
    void LoadToasts() {
        LoadObjects(R"({"name": "Screen", "components": [{"type": "Canvas"}], "children": [
          {"name": "Toast", "rect": "Center", "components": [{"type": "CanvasGroup"},
             {"type": "RowLayout"}, {"type": "ManagerToast", "canvas": ".", "layoutGroup": ".",
              "layoutElement": "Label", "txtContent": "Label"}],
           "children": [{"name": "Label", "rect": "Center",
                         "components": [{"type": "Text"}, {"type": "LayoutElement"}]}]}]})");
    }
    /// The texts that become fully visible in the next seconds.
    std::vector<std::string> ReadToasts(Duration time) {
        std::vector<std::string> read;
        for (bool wasShown = false; time > 0s; time -= Duration(frameTime)) {
            Step();
            const bool shown = Find<CanvasGroup>("Toast").alpha == 1;
            // The exchange stores the new state and yields the old one, so a text is read on the
            // frame where alpha reaches 1 and not again while it stays there. Two toasts count as
            // two only if alpha falls below 1 between them.
            if (!std::exchange(wasShown, shown) && shown) {
                read.push_back(Find<Text>("Label").GetText());
            }
        }
        return read;
    }
};

TEST_F(PopupsTest, PopupsStackOverTheShadowAndAreReused) {
    WriteAsset("catalog.json", R"({"Notice": "notice.json"})");
    // The popup is its own close button, so a tap on it closes it.
    WriteAsset("notice.json", R"({"name": "Notice", "rect": {"size": 200}, "components": [
        {"type": "Image"}, {"type": "EasyButton"}, {"type": "Notice", "btnClose": ["."]}]})");
    LoadObjects(R"({"name": "Popups", "children": [{"name": "Shadow", "active": false}],
        "components": [{"type": "Canvas"}, {"type": "ManagerPopup", "nShadow": "Shadow"}]})");
    const SceneObject& shadow = Find("Shadow");
    Notice& first = ShowNotice();
    Notice& second = ShowNotice();
    // The siblings are now first, shadow, second: the shadow lies right under the top popup and
    // covers the other. When the top one closes it moves below the first, to index 0.
    EXPECT_EQ(shadow.SiblingIndex(), 1);
    EXPECT_EQ(second.Object().SiblingIndex(), 2);

    Tap(second);
    EXPECT_TRUE(shadow.IsActive());
    EXPECT_EQ(shadow.SiblingIndex(), 0);
    Tap(first);
    EXPECT_FALSE(shadow.IsActive());
    EXPECT_FALSE(ManagerPopup::IsShowing());
    // The closed popup is taken up again instead of a new one being made, which is why the list
    // still holds two at the end.
    EXPECT_EQ(&ShowNotice(), &first);

    // The failure does not come out of the call itself; it is kept in the task and thrown when the
    // result is asked for.
    const auto missing = ManagerPopup::Instance->ShowPopup<Unlisted>();
    Step(3);
    EXPECT_THAT([&] { missing.Result(); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("\"Unlisted\"")));
    EXPECT_EQ(ManagerPopup::Instance->listPopup.size(), 2u);
}

TEST_F(PopupsTest, ToastsTakeTurnsAndLongOnesWrap) {
    ManagerToast::Show("lost");
    ExpectError("no ManagerToast");

    LoadToasts();
    // The second text repeats the one just before it and is dropped, while the last one comes
    // after another text and is shown again. The text sent before there was a manager does not
    // turn up either.
    for (const char* text : {"a", "a", "b", "a"}) ManagerToast::Show(text, 0.5f);
    EXPECT_THAT(ReadToasts(6s), ElementsAre("a", "b", "a"));
    EXPECT_EQ(Find<CanvasGroup>("Toast").alpha, 0);

    // The long text is held to a width of 800, and the short one after it must shrink again, so
    // the limit may not stick to the label.
    ManagerToast::Show(std::string(30, 'W') + " " + std::string(30, 'W'), 0);
    Step(5);
    EXPECT_EQ(RectOf(Find("Label")).Size().x, 800);
    Run(2s);
    ManagerToast::Show("short");
    Step(5);
    EXPECT_LT(RectOf(Find("Label")).Size().x, 200);
}

TEST_F(PopupsTest, HidingTheToastsDoesNotJamThem) {
    LoadToasts();
    ManagerToast::Show("a", 0.1f);
    Step(5);
    Find("Toast").SetActive(false);
    // This one is asked for while the object is inactive and the first toast is cut off. Both must
    // be read once the object is back.
    ManagerToast::Show("b", 0.1f);
    Find("Toast").SetActive(true);
    EXPECT_THAT(ReadToasts(3s), ElementsAre("a", "b"));
}

}  // namespace
