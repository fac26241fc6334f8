/*
 * Disturbs the game with random touches, lost focus, pauses and changes of screen size. Act runs
 * once per frame: it first moves and lifts the fingers already down, then may start one new deed.
 * Touches go through Press, which takes a free finger and leaves it to later calls of Act to lift
 * it.
 */
#include "tests/autoplay/Mischief.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerHandler.h"
#include "game/hud/UIGamePlay.h"
#include "tests/autoplay/Thumbs.h"

using namespace Engine;

namespace Autoplay {
namespace {

/// The automatic player's thumbs come before.
constexpr int kFirstFinger = 2;
// Both limits are in seconds.
constexpr float kLongestDrag = 4;
constexpr float kLongestAbsence = 5;
/// One in so many presses on the pause button is made, or it would never get far into a level.
constexpr int kPauseRarity = 6;

// Width and height in pixels, with wide, upright and very small screens among them.
constexpr std::array<std::pair<int, int>, 7> kSizes{
    {{1280, 720}, {1024, 768}, {2520, 1080}, {640, 360}, {3840, 2160}, {720, 1280}, {333, 217}}};

enum Deed { kTap, kPressButton, kDoublePress, kTwoButtons, kDrag, kDefocus, kPause, kResize };
/// Each as often as it is listed.
constexpr std::array kDeeds{kTap,         kTap,         kTap,         kPressButton, kPressButton,
                            kPressButton, kPressButton, kDoublePress, kDoublePress, kTwoButtons,
                            kTwoButtons,  kDrag,        kDrag,        kDrag,        kDrag,
                            kDefocus,     kPause,       kResize};

template <class List>
const auto& Pick(const List& list, RandomSource& random) {
    // The upper bound must be one that Range never returns, and the list must not be empty.
    return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void Mischief::Act(float perSecond) {
    const float seconds = Time::UnscaledDelta();
    Input& input = Service<Input>();
    for (int id = kFirstFinger; Finger & finger : fingers_) {
        // A negative time marks a free finger. A press of 0 seconds is therefore still held here,
        // and is lifted at the first call in which time has passed.
        if (finger.secondsLeft >= 0) {
            finger.position += finger.velocity * seconds;
            finger.secondsLeft -= seconds;
            input.MoveFinger(id, finger.position);
            if (finger.secondsLeft < 0) input.LiftFinger(id, finger.position);
        }
        ++id;
    }
    // Scaling by the frame's length keeps the rate independent of the frame rate: 2 per second at
    // 1/60 of a second gives a chance of 1 in 30.
    if (random_.Range(0.0f, 1.0f) < perSecond * seconds) Misbehave();
}

void Mischief::Misbehave() {
    switch (Pick(kDeeds, random_)) {
        case kTap: return Press(AnyPoint(), 0);
        // The fourth power makes most presses short and a few long: 0.6 gives 0.13 seconds, 1.2
        // gives about 2.
        case kPressButton: return Press(AnyButton(), std::pow(random_.Range(0.0f, 1.2f), 4.0f));
        case kDoublePress: {
            const Vec2 point = AnyButton();
            Press(point, 0);
            // Half the time the second press is as brief as the first. It needs another finger, as
            // the first is still down.
            return Press(point, random_.Range(0, 2) == 0 ? 0 : random_.Range(0.0f, 0.3f));
        }
        case kTwoButtons: Press(AnyButton(), 0); return Press(AnyButton(), 0);
        case kDrag: {
            const Vec2 from = AnyPoint();
            // The drag would reach the second point after one second, so a longer one runs on past
            // it and may leave the screen.
            const Vec2 velocity = AnyPoint() - from;
            return Press(from, random_.Range(0.0f, kLongestDrag), velocity);
        }
        case kDefocus: app_.SetFocus(false); return app_.SetFocus(true);
        case kPause:
            app_.SetPaused(true);
            // The app is stepped once while paused, by up to five seconds, as if the player had
            // been away.
            app_.Step(random_.Range(0.0f, kLongestAbsence));
            return app_.SetPaused(false);
        case kResize: return Resize();
    }
}

void Mischief::Press(const Vec2& point, float seconds, const Vec2& velocity) {
    const auto free = std::ranges::find_if(fingers_, [](auto& f) { return f.secondsLeft < 0; });
    // With all fingers busy the press is dropped.
    if (free == fingers_.end()) return;
    *free = {point, velocity, seconds};
    // The place in the list gives the id, counted from kFirstFinger, and Act numbers the fingers
    // the same way.
    Service<Input>().PressFinger(kFirstFinger + static_cast<int>(free - fingers_.begin()), point);
}

Vec2 Mischief::AnyPoint() {
    return Vec2{random_.Range(0.0f, 1.0f), random_.Range(0.0f, 1.0f)} * Service<Screen>().Size();
}

Vec2 Mischief::AnyButton() {
    const bool mayPause = random_.Range(0, kPauseRarity) == 0;
    std::vector<Vec2> points;
    for (PointerHandler* handler : Service<World>().FindAll<PointerHandler>()) {
        // The cast to a reference throws if a handler is not also a component.
        const auto& component = dynamic_cast<Component&>(*handler);
        if (!mayPause && Velt::UIGamePlay::ins &&
            Velt::UIGamePlay::ins->btnSetting.Get() == handler)
            continue;
        if (const auto point = Thumbs::Reach(component.Object())) points.push_back(*point);
    }
    // With no button in reach, any point on the screen will do.
    return points.empty() ? AnyPoint() : Pick(points, random_);
}

void Mischief::Resize() {
    Screen& screen = Service<Screen>();
    std::tie(screen.width, screen.height) = Pick(kSizes, random_);
}

}  // namespace Autoplay
