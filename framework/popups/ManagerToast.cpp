/*
 * Queues messages and lets a single routine fade each in, hold it and fade it out. The front of
 * the queue is the message on display and is removed only after its fade-out. Adding a message and
 * activating the object both call Resume, which starts the routine if it is not running.
 */
#include "framework/popups/ManagerToast.h"

#include "engine/core/Log.h"

namespace Kavo {

namespace {

constexpr float kFadePerFrame = 0.03f;

}  // namespace

void ManagerToast::Describe(Engine::TypeBuilder<ManagerToast>& type) {
    type.Field("canvas", &ManagerToast::canvas)
        .Field("layoutGroup", &ManagerToast::layoutGroup)
        .Field("layoutElement", &ManagerToast::layoutElement)
        .Field("txtContent", &ManagerToast::txtContent)
        .Field("maxWidth", &ManagerToast::maxWidth);
}

void ManagerToast::OnCreated() {
    // The first one stays the instance; later ones are left on.
    if (!Instance) Instance = this;
}

void ManagerToast::Show(std::string mess, float time) {
    if (!Instance) {
        return Engine::Log::Error("There is no ManagerToast in the scene to show \"{}\"", mess);
    }
    Instance->AddToast(std::move(mess), time);
}

void ManagerToast::AddToast(std::string mess, float time) {
    // The message on display is still in the queue, so repeating it is ignored too while nothing
    // else waits behind it.
    if (!listToast_.empty() && listToast_.back().mess == mess) return;
    listToast_.push_back({std::move(mess), time});
    Resume();
}

// Hiding the object ends the routine, which must not leave the queue stuck.
void ManagerToast::Resume() {
    // While the object is hidden messages just gather; activation starts them.
    if (listToast_.empty() || display_.Running() || !Object().IsActiveInHierarchy()) return;
    // A routine that was cut short may have left the label half visible. Its message is still at
    // the front and is shown again from the start.
    canvas->alpha = 0;
    display_ = Start(Display());
}

Routine ManagerToast::Display() {
    for (; !listToast_.empty(); listToast_.pop_front()) {
        txtContent->SetText(listToast_.front().mess);
        txtContent->wrap = true;
        layoutGroup->controlWidth = true;
        // Lifts the width set for the previous message, so that the new text is measured at its
        // own width.
        layoutElement->SetPreferredWidth(std::nullopt);
        co_await NextFrame{};
        Engine::Layout::Rebuild(layoutGroup->Object());
        // Measured after the rebuild: with the default limit a text 1000 wide is held to 800 and
        // wraps, while one of 500 keeps its width.
        if (txtContent->Rectangle().Size().x > maxWidth) layoutElement->SetPreferredWidth(maxWidth);

        // Goes by frames, not by time: 34 steps, a little over half a second at 60 frames a
        // second.
        for (float alpha = 0; alpha <= 1; alpha += kFadePerFrame) {
            canvas->alpha = alpha;
            co_await NextFrame{};
        }
        // The loop ends near 0.99, so the full value is set here.
        canvas->alpha = 1;
        co_await Seconds{listToast_.front().time};
        for (float alpha = 1; alpha >= 0; alpha -= kFadePerFrame) {
            canvas->alpha = alpha;
            co_await NextFrame{};
        }
        canvas->alpha = 0;
    }
}

}  // namespace Kavo
