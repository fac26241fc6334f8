#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/ui/Drawn.h"
#include "tests/autoplay/Thumbs.h"

namespace Autoplay {

/// Plays a level as a person would. It knows only what the screen showed a moment ago: where the
/// things that were drawn lay, and what the interface showed and said. Its thumbs are unsteady.
/// It never looks at the game itself, so it includes nothing of it.
class Person {
public:
    /// How long what is seen takes to become a deed.
    static constexpr double kReactionSeconds = 0.2;
    /// How far off each stroke and push of the stick may be, in length and in radians.
    static constexpr float kUnsteadiness = 0.15f;

    Person(Thumbs& thumbs, std::uint64_t seed) : thumbs_(thumbs), random_(seed) {}

    /// A way as an unsteady thumb makes it.
    static Vec2 Unsteady(const Vec2& way, Engine::RandomSource& random);

    /// Sees the frame that was just drawn, and feeds the input for the next one from what it saw
    /// a moment before.
    void Act(Engine::Drawn seen);
    std::string_view Doing() const { return doing_; }

private:
    /// A marker of the interface over a target, or at the edge towards it.
    struct Marker {
        std::string letter;
        /// The picture in the badge.
        std::string icon;
        Vec2 at;
        bool offScreen = false;
        /// In metres, as written beside it while it is off the screen.
        std::optional<float> distance;
    };
    /// One drag on the right of the screen.
    struct Stroke {
        Vec2 from;
        Vec2 way;
        double startedAt = 0;
        double seconds = 0;
    };

    std::string_view Decide(const Engine::Drawn& seen);
    std::string_view Fight(const Engine::Drawn& seen);
    static const Engine::Drawn::Widget* ItemToTake(const Engine::Drawn& seen);
    std::string_view Travel(const Engine::Drawn& seen);
    /// The marker that the missions and hints point to.
    std::optional<Marker> Goal(const Engine::Drawn& seen) const;
    /// Where on the screen a target under a marker is best aimed at.
    Vec2 AimPoint(const Engine::Drawn& seen, const Marker& marker) const;

    std::string_view JoinLines(const Engine::Drawn& seen);
    /// Turns the view so that a point of the screen comes to its middle.
    void Turn(const Engine::Drawn& seen, const Vec2& point);
    void StartSwipe(const Vec2& from, const Vec2& way, double seconds);
    /// Carries the swipe under way on; false when there is none.
    bool Swipe();
    /// Pushes the stick: x to the right, y forwards, each from -1 to 1.
    void Push(const Engine::Drawn& seen, const Vec2& push);
    void Tap(const Engine::Drawn::Widget& widget);
    void Tap(const Vec2& point);
    bool IsStalled(const Engine::Drawn& seen);

    Thumbs& thumbs_;
    Engine::RandomSource random_;
    std::deque<Engine::Drawn> memory_;
    double now_ = 0;
    std::string_view doing_;

    bool swiped_ = false;
    std::optional<Vec2> tapping_;
    bool pushed_ = false;
    std::optional<Stroke> stroke_;
    double strokeEndedAt_ = -1;
    Vec2 push_;
    Vec2 unsteadyPush_;
    double pushDrawnAt_ = -1;

    /// Progress while it flies: what the view showed when last it changed, and when.
    float lastView_ = 0;
    double viewChangedAt_ = 0;
    /// Until when it backs away and goes round.
    double detourUntil_ = -1;
    float detourSide_ = 1;
    std::string goalLetter_;
    double goalSince_ = 0;
    double dodgeSince_ = 0;
    double lastGameTapAt_ = -1;
    bool inFight_ = false;
    bool needsItem_ = true;
    double shieldAt_ = -1;
    double toggledAt_ = -1;
    double lastAttackAt_ = -100;
    float dodgeSide_ = 1;
};

}  // namespace Autoplay
