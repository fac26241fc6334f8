/*
 * Drives a tree of panels through showing, hiding, stacking and cloning, and checks both which
 * panels are active and when their callbacks come. A root panel reports its descendants' changes
 * as "+name" and "-name", and the tests collect these notes frame by frame. In a timeline a dot
 * stands for a frame without notes. A plain hide waits a quarter of a second, which is four
 * frames, deactivates the panel and reports a frame later, so many of the expected strings follow
 * from that count.
 */
#include "engine/scene/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/panels/PanelController.h"
#include "toolkit/panels/TransitionFX.h"

using namespace Utilities;
using Engine::kUnowned;

namespace {

// Passes child events on as notes and counts its initialisations. Its effects last 0.125 s each
// way, which is two frames, but they run only where enableFXTransition is set.
struct TestPanel : PanelController {
    void Init() override { ++inits; }
    void OnAnyChildShow(PanelController& panel) override { notice("+" + panel.Object().Name()); }
    void OnAnyChildHide(PanelController& panel) override { notice("-" + panel.Object().Name()); }
    Routine IE_ShowFX() override { co_await Seconds(0.125f); }
    Routine IE_HideFX() override { co_await Seconds(0.125f); }

    Engine::Callback<void(std::string)> notice;
    int inits = 0;
};

class Panels : public ToolkitTest {
protected:
    // The type must be registered before SetUp loads JSON that names it.
    void Register(Engine::TypeRegistry& types) override {
        ToolkitTest::Register(types);
        types.Add<TestPanel>();
    }

    // Builds a fresh scene and replaces the references to it, so a test may call this again to
    // start over with an empty stack.
    void SetUp() override {
        ToolkitTest::SetUp();
        LoadObjects(
            R"({"name": "Root", "components": [{"type": "Canvas"}, {"type": "TestPanel"}]})");
        root = Find<TestPanel>("Root");
        root->notice = {kUnowned, [this](const std::string& text) { Note(text); }};
        a = Hidden("a");
        b = Hidden("b");
        c = Hidden("c");
    }

    template <class T = PanelController>
    T& Hidden(const std::string& name) {
        // The panel is made active and then switched off, so it starts hidden without a hide
        // running and without notes.
        T& panel = Make<T>(name, &root->Object());
        panel.Object().SetActive(false);
        return panel;
    }

    // Leaves a, b and c shown with c on top. The step lets their shows finish, and the notes of
    // the pushes are thrown away so that a test sees only its own.
    void StackAll() {
        for (auto* panel : {&a, &b, &c}) root->PushPanelToTop(*panel);
        Step();
        TakeNotes();
    }

    /// The names of the root's active children, from the back to the front.
    std::string Shown() const {
        std::string names;
        for (const auto& child : root->Object().Children()) {
            if (child->IsActive()) names += child->Name();
        }
        return names;
    }

    // The extra fields follow an existing one inside the component's JSON object, so they must be
    // empty or begin with a comma. Doubled braces are literal ones for fmt.
    Ref<TestPanel> Template(std::string_view fields) {
        WriteAsset("popup.json", fmt::format(R"({{"name": "p", "rect": "Stretch",
            "components": [{{"type": "TestPanel", "btnBack": "Close"{}}}],
            "children": [{{"name": "Close", "rect": {{"size": 200}},
                           "components": [{{"type": "Image"}}, {{"type": "JustButton"}}]}}]}})",
                                             fields));
        return Engine::Service<Engine::Templates>().Load("popup.json").Require<TestPanel>();
    }

    Ref<TestPanel> root;
    Ref<PanelController> a, b, c;
};

TEST_F(Panels, ShowingTakesAFrameAndHidingAQuarterOfASecondAndAFrame) {
    a->onWillShow = Noting("will");
    a->onDidShow = Noting("did");
    a->onWillHide = Noting("(will)");
    a->onDidHide = Noting("(did)");
    // The panel is already hidden, so this call is dropped together with its callback. The second
    // show below is dropped the same way, since one is under way.
    a->Hide(Noting("ignored"));
    a->Show(Noting("shown"));
    a->Show(Noting("ignored"));
    EXPECT_EQ(TakeNotes(), "will");
    EXPECT_TRUE(a->IsShowing() && a->IsTransiting() && a->IsActiveAndEnabled());
    EXPECT_EQ(Timeline(2), "shown did.");
    EXPECT_FALSE(a->IsTransiting());

    a->Hide(Noting("hidden"));
    // The wait of a hide runs on scaled time, so six frames at scale 0 bring it no further.
    // Afterwards the full four frames are still needed.
    Engine::Time::SetScale(0);
    EXPECT_EQ(Timeline(6), "......");
    Engine::Time::SetScale(1);
    EXPECT_EQ(Timeline(4), "...(will)");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Timeline(2), "hidden (did).");
}

TEST_F(Panels, TransitionsAreWaitedForAndBlockTheButtons) {
    auto& panel = Hidden<TestPanel>("fx");
    panel.enableFXTransition = true;
    panel.Show(Noting("x"));
    EXPECT_FALSE(panel.CanvasGroup().interactable);
    // One frame for the show itself plus two for the effect, and the group takes no input until
    // they are over.
    EXPECT_EQ(Timeline(3), "..x");
    EXPECT_TRUE(panel.CanvasGroup().interactable);
    panel.Hide(Noting("x"));
    // The hide needs four frames of waiting and two of effect before the panel goes inactive, so
    // after five it is still shown but blocked. The callback follows in the seventh.
    Step(5);
    EXPECT_TRUE(Shown() == "fx" && !panel.CanvasGroup().interactable);
    EXPECT_EQ(Timeline(2), ".x");
}

TEST_F(Panels, ItsAnimatorFadesItOutAndTheNextShowBringsItBack) {
    LoadObjects(R"({"name": "Popup", "children": [{"name": "Window"}], "components": [
        {"type": "CanvasGroup"}, {"type": "Animator", "machine": "animations/popup.json"},
        {"type": "PanelController"}]})");
    auto& popup = Find<PanelController>("Popup");
    Run(1s);
    popup.Hide();
    Step(3);
    // Three frames are less than the hide's wait, so the panel is still active and the drop in
    // alpha comes from its animator.
    EXPECT_LT(popup.CanvasGroup().alpha, 0.9f);
    Run(1s);
    popup.Show();
    Run(1s);
    EXPECT_EQ(popup.CanvasGroup().alpha, 1);
}

TEST_F(Panels, AShowJustAfterTheDeactivationCutsTheHideShort) {
    a->Show();
    a->Hide(Noting("hidden"));
    Step(4);
    // Four frames have just deactivated the panel, and its callback is due in the fifth. Showing
    // it now cancels the rest, so "hidden" is never noted.
    a->Show();
    EXPECT_EQ(Timeline(3), "...");
    EXPECT_TRUE(a->IsShowing());
}

TEST_F(Panels, ChildrenHideTopFirstAFrameApartAndBeforeTheirParent) {
    StackAll();
    for (const auto& panel : {a, b, c}) panel->onWillHide = Noting(panel->Object().Name());
    root->Hide(Noting("root"));
    // c, b and a go in frames 8, 9 and 10. The root's callback waits for them and comes in frame
    // 12.
    EXPECT_EQ(Timeline(13), ".......cba.root.");
    EXPECT_EQ(root->StackCount(), 0);
}

TEST_F(Panels, APushReplacesTheTopAtOnceOrAfterItHasHidden) {
    root->PushPanel(a, false);
    // Pushing the panel that is already on top, or null, changes nothing and sends no notice, so a
    // is announced once.
    root->PushPanel(a, false);
    root->PushPanel(nullptr, false);
    root->PushPanel(b, true);
    EXPECT_EQ(TakeNotes(), "+a +b");
    EXPECT_EQ(Timeline(5), "....-a");

    // With false as the last argument the new panel waits until the top one has hidden, so c
    // appears in the fifth frame instead of at once.
    root->PushPanel(c, false, true, false);
    EXPECT_EQ(Timeline(5), "....+c -b");
    // Index counts from the front and PanelOrder from the back, so among three siblings the front
    // panel c has 0 and 2.
    EXPECT_EQ(std::tuple(c->Index(), a->Index(), b->Index()), std::tuple(0, 1, 2));
    EXPECT_EQ(c->PanelOrder(), 2);

    // b was pushed with true, which kept a in the stack below it. c was pushed with false, which
    // dropped b. Popping c therefore brings back a.
    root->PopPanel(false);
    EXPECT_EQ(Timeline(5), "....+a -c");
    EXPECT_EQ(Shown(), "a");
}

TEST_F(Panels, ALockedChildKeepsItsParentShownUnderANewPanel) {
    root->PushPanelToTop(a);
    a->PushPanelToTop(b);
    // The lock on b also holds its parent a, so neither the pop nor the push that would replace a
    // can hide it. The root hears of b although b is a's child.
    b->Lock(true);
    root->PopPanel();
    root->PushPanel(c, false);
    Run(1s);
    EXPECT_EQ(Shown(), "abc");
    EXPECT_EQ(TakeNotes(), "+a +b +c");
}

TEST_F(Panels, MultiPopsSpareLockedPanelsAndSendOneNotice) {
    // Several panels may go in one pop, but one notice is sent, naming the lowest panel of the
    // popped range. Popping down to c, which is on top already, or removing the root, which is not
    // in its own stack, does nothing.
    const struct {
        std::function<void()> pop;
        const char* shown;
        const char* notices;
    } cases[] = {
        {[&] { root->PopAllPanels(); }, "", "-a"},
        {[&] { root->PopTillOneLeft(); }, "a", "-b"},
        {[&] { root->PopTillNoPanel(*b); }, "a", "-b"},
        {[&] { root->PopTillPanel(*b); }, "ab", "-c"},
        {[&] { root->PopTillPanel(*c), root->PopTillNoPanel(*root); }, "abc", ""},
        {[&] { root->PopAllThenPush(*b); }, "b", "-a +b"},
        {[&] { a->Lock(true), c->Lock(true), root->PopAllPanels(); }, "ac", "-a"},
    };
    for (const auto& [pop, shown, notices] : cases) {
        // The pops read the fixture's references when they run, so they act on the panels of this
        // new scene.
        SetUp();
        StackAll();
        pop();
        Run(1s);
        EXPECT_EQ(Shown(), shown);
        // Names are one letter long here, so the length of the text is the number of panels shown.
        EXPECT_EQ(root->StackCount(), std::ssize(Shown()));
        EXPECT_EQ(TakeNotes(), notices);
    }
    EXPECT_EQ(root->TopPanel(), c);
}

TEST_F(Panels, BackClosesTheFrontLeafOfTheTree) {
    root->PushPanelToTop(a);
    a->PushPanelToTop(b);
    EXPECT_EQ(&root->GetHighestPanel(), b.Get());
    EXPECT_EQ(&b->GetRootPanel(), root.Get());
    // The first Back closes b, the leaf, and the second closes a. The third finds no child left to
    // close.
    for (const char* shown : {"a", "", ""}) {
        root->Back();
        Run(1s);
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(Panels, APanelThatIsWantedAgainWhileItHidesComesBack) {
    root->PushPanelToTop(a);
    a->Back();
    Step();
    // The hide of a is one frame old. Pushing it again must cancel that hide, or it would still
    // switch the panel off later.
    root->PushPanelToTop(a);
    Run(1s);
    EXPECT_EQ(Shown(), "a");

    root->PushPanel(b, true);
    Step();
    // a is still hiding because b replaced it, and popping b must turn that hide round.
    root->PopPanel();
    Run(1s);
    EXPECT_EQ(Shown(), "a");
}

TEST_F(Panels, ATemplateIsClonedOnceAndItsButtonClosesIt) {
    Ref<TestPanel> field = Template("");
    for (int i = 0; i < 2; ++i) {
        // The push replaces the template in the caller's reference with the clone, so the second
        // round reuses the same panel and its count of initialisations stays 1.
        TestPanel& popup = root->PushPanelToTop(field);
        EXPECT_TRUE(field == &popup && popup.inits == 1);
        EXPECT_EQ(Shown(), "p");
        Tap(*popup.Object().Find("Close"));
        Run(1s);
        EXPECT_EQ(Shown(), "");
    }
}

TEST_F(Panels, AOneTimePanelIsClonedEachTimeAndLeavesTheStackWhenDestroyed) {
    Ref<TestPanel> field = Template(R"(, "useOnce": true)");
    const Ref<TestPanel> first = root->PushPanelToTop(field);
    const Ref<TestPanel> second = root->PushPanelToTop(field);
    EXPECT_EQ(Shown(), "pp");
    EXPECT_EQ(root->GetCachedPanel(*field), second);

    second->Hide();
    // The hide is reported in the fifth frame, but the clone lives through the sixth and is
    // destroyed in the seventh. Then neither the cache nor the stack may refer to it, and the
    // first clone is on top.
    Step(6);
    EXPECT_TRUE(second);
    Step();
    EXPECT_FALSE(second || root->GetCachedPanel(*field));
    EXPECT_EQ(root->TopPanel(), first.Get());
}

TEST_F(Panels, ASceneLoadInTheMiddleOfAHideDropsIt) {
    StackAll();
    root->PopPanel(false);
    // The pop would have shown b and reported c in the fifth frame. Eight silent frames show that
    // nothing of it survives the load.
    LoadObjects("");
    EXPECT_EQ(Timeline(8), "........");
}

TEST_F(Panels, ATransitionParksAPanelBeyondItsRootsEdge) {
    root->PushPanelToTop(a);
    Engine::RectTransform& rectangle = Engine::RectOf(*a);
    rectangle.SetSize({400, 100});
    TransitionFX transition(*a, {30, 0});
    transition.TransitMidToRight(1);
    // Half the root's width, 960, plus half the panel's own 400 puts it just outside the edge.
    // Coming back, it stops at the x offset of 30 given to the constructor.
    EXPECT_NEAR(rectangle.AnchoredPosition().x, 960 + 200, 0.01f);
    transition.TransitLeftToMid(1);
    EXPECT_NEAR(rectangle.AnchoredPosition().x, 30, 0.01f);
}

}  // namespace
