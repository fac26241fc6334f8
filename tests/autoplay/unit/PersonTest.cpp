#include "tests/autoplay/person/Person.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using Autoplay::Person;
using Autoplay::Thumbs;

struct PersonTest : EngineTest {
    /// Shows the person the frame, lets it act and steps the game; whether a finger is down then.
    bool Show(Person& person, Drawn drawn) {
        drawn.time = Time::UnscaledNow();
        drawn.screen = {1280, 720};
        person.Act(std::move(drawn));
        thumbs.Rest();
        Step();
        return !Service<Input>().Touches().empty();
    }

    Thumbs thumbs;
};

TEST_F(PersonTest, PressesWhatItSawOnlyAMomentLater) {
    const Drawn popup{.widgets = {{.path = "/Win/Claim", .rect = {{500, 100}, {700, 200}}}}};
    const double shown = Time::UnscaledNow();
    Person person(thumbs, 1);
    while (!Show(person, popup)) ASSERT_LT(Time::UnscaledNow(), shown + 1);
    EXPECT_GE(Time::UnscaledNow() - shown, Person::kReactionSeconds);
    EXPECT_LT(Time::UnscaledNow() - shown, Person::kReactionSeconds + 0.1);
    EXPECT_EQ(Service<Input>().Touches().front().position, Vec2(600, 150));

    // What it has seen go it still goes for, for as long, and then no more: a thumb comes down at
    // most eight times a second.
    while (Time::UnscaledNow() < shown + 1) Show(person, popup);
    const double gone = Time::UnscaledNow();
    int late = 0;
    int later = 0;
    for (bool wasDown = true; Time::UnscaledNow() < gone + 1;) {
        const bool down = Show(person, {});
        const bool pressed = down && !wasDown;
        wasDown = down;
        const double lastChance = gone + Person::kReactionSeconds + 1.0 / 8 + 1.0 / 60;
        (Time::UnscaledNow() < lastChance ? late : later) += pressed;
    }
    EXPECT_GE(late, 1);
    EXPECT_EQ(later, 0);
}

TEST_F(PersonTest, MissesEveryWayByUpToAPartInLengthAndDirection) {
    RandomSource random(7);
    float shortest = 2;
    float longest = 0;
    float mostTurned = 0;
    for (int i = 0; i < 1000; ++i) {
        const Vec2 made = Person::Unsteady({100, 0}, random);
        const float length = glm::length(made) / 100;
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
        mostTurned = std::max(mostTurned, std::abs(std::atan2(made.y, made.x)));
    }
    EXPECT_GE(shortest, 1 - Person::kUnsteadiness - 1e-4f);
    EXPECT_LE(longest, 1 + Person::kUnsteadiness + 1e-4f);
    EXPECT_LE(mostTurned, Person::kUnsteadiness + 1e-4f);
    // Off by nearly as much as it may be, both ways.
    EXPECT_LT(shortest, 1 - 0.9f * Person::kUnsteadiness);
    EXPECT_GT(longest, 1 + 0.9f * Person::kUnsteadiness);
    EXPECT_GT(mostTurned, 0.9f * Person::kUnsteadiness);
}

}  // namespace
