/*
 * Checks the event bus: which handlers count as the same, and what happens to a raise when the
 * list changes or a handler fails. A handler joins an owner with a method or a lambda, and both
 * registering and removing look for an equal one, so handlers made afresh can stand for earlier
 * ones. Components that count calls and notes left in order show who was reached. The handlers
 * live in state shared by the whole bus, which ManagerGame::Clear empties.
 */
#include "framework/driver/ManagerGame.h"
#include "tests/framework/FrameworkTest.h"

using namespace Kavo;
using namespace Kavo::ManagerEvent;
using Engine::kUnowned;

namespace {

using enum EventCMD;

struct Adder : Engine::Component {
    // The cast throws for a payload that is not an int, so an id with this handler must be raised
    // with one.
    void Add(const Payload& payload) { sum += std::any_cast<int>(payload); }
    int sum = 0;
};

// It lives outside the tests so that a lambda can raise it without capturing anything.
int capturedNothing = 0;

/// Makes its lambdas afresh at each call, as an object does that registers them as it starts.
struct Counter : Engine::Component {
    EventHandler Handler() {
        return {this, [this] { ++count; }};
    }
    EventHandler Tally(int& tally) {
        // The lambda holds a plain pointer, so two of these handlers differ exactly when their
        // tallies do.
        return {this, [counted = &tally] { ++*counted; }};
    }
    int count = 0;
};

class Bus : public FrameworkTest {
protected:
    void Listen(EventCMD cmd, const std::string& word) {
        RegEvent(cmd, Noting<EventHandler>(word));
    }
};

TEST_F(Bus, AMethodOfOneObjectIsRegisteredOncePerId) {
    auto& one = Make<Adder>();
    auto& other = Make<Adder>();
    // The amounts 1, 10 and 100 show who heard which raise. The one registered twice adds 1 once,
    // misses the 10 after its removal and still gets 100 under the other id, which makes 101; the
    // other adds 1 and 10.
    for (Adder* adder : {&one, &one, &other}) RegEvent(DEAD, {adder, &Adder::Add});
    RegEvent(EVENT_HIT, {&one, &Adder::Add});
    RaiseEvent(DEAD, 1);
    RemoveEvent(DEAD, {&one, &Adder::Add});
    RaiseEvent(DEAD, 10);
    RaiseEvent(EVENT_HIT, 100);
    EXPECT_EQ(one.sum, 101);
    EXPECT_EQ(other.sum, 11);
}

TEST_F(Bus, ALambdaOfOneOwnerIsRegisteredOncePerIdUnlessWhatItHoldsDiffers) {
    auto& one = Make<Counter>();
    auto& other = Make<Counter>();
    for (Counter* counter : {&one, &one, &other}) RegEvent(DEAD, counter->Handler());
    RegEvent(EVENT_HIT, one.Handler());
    int first = 0;
    int second = 0;
    for (int* tally : {&first, &first, &second}) RegEvent(DEAD, one.Tally(*tally));
    // Both rounds use the same lambda expression, hence one type with nothing captured, so the
    // second registration adds nothing.
    for (int i = 0; i < 2; ++i) RegEvent(DEAD, {kUnowned, [] { ++capturedNothing; }});
    // A text is not compared: only copies of such a handler are the same.
    const EventHandler word = Noting<EventHandler>("word");
    for (const EventHandler& handler : {word, word, Noting<EventHandler>("word")}) {
        RegEvent(DEAD, handler);
    }
    RaiseEvent(DEAD);
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(other.count, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(capturedNothing, 1);
    EXPECT_EQ(TakeNotes(), "word word");

    // Removal works with newly made handlers too, and takes away just the one with the same owner
    // and content: one still counts under EVENT_HIT, and the second tally goes on.
    RemoveEvent(DEAD, one.Handler());
    RemoveEvent(DEAD, one.Tally(first));
    RaiseEvent(DEAD);
    RaiseEvent(EVENT_HIT);
    EXPECT_EQ(one.count, 2);
    EXPECT_EQ(other.count, 2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(Bus, ARaiseWalksTheLiveList) {
    Listen(DEAD, "first");
    Listen(EVENT_HIT, "nested");
    RegEvent(DEAD, {kUnowned, [&] {
                        // Equal words do not make equal handlers, so these are a hundred new
                        // entries. They and the one added to DEAD make the bus grow while the
                        // handler that adds them is still running.
                        for (int i = 0; i < 100; ++i) Listen(EXIT_SLOW, "other");
                        Listen(DEAD, "added");
                        RaiseEvent(EVENT_HIT);
                    }});
    Listen(DEAD, "last");
    RaiseEvent(DEAD);
    // The nested raise finishes inside its handler, before "last", and the handler added during
    // the walk is still reached.
    EXPECT_EQ(TakeNotes(), "first nested last added");

    // Without a handler, the whole list of the id goes, while other ids keep theirs.
    RemoveEvent(DEAD);
    RaiseEvent(DEAD);
    RaiseEvent(EVENT_HIT);
    EXPECT_EQ(TakeNotes(), "nested");
}

TEST_F(Bus, AFailureOrAClearEndsTheRaise) {
    RegEvent(DEAD, Failing<EventHandler>());
    Listen(DEAD, "skipped");
    EXPECT_THROW(RaiseEvent(DEAD), std::runtime_error);

    RegEvent(EVENT_HIT, {kUnowned, [] { ManagerGame::Clear(); }});
    Listen(EVENT_HIT, "skipped");
    RaiseEvent(EVENT_HIT);
    // The clear also dropped the failing handler of DEAD, so this raise neither throws nor notes
    // anything.
    RaiseEvent(DEAD);
    EXPECT_EQ(TakeNotes(), "fails");
}

TEST_F(Bus, TheHandlerOfADestroyedOwnerIsSkippedAndRemovesOnlyItself) {
    SceneObject& owner = SceneObject::Create("Owner");
    const auto orphan = Noting<EventHandler>("orphan", &owner);
    RegEvent(DEAD, orphan);
    Listen(DEAD, "alive");
    owner.Destroy();
    Step();
    RaiseEvent(DEAD);
    // The dead owner must not make this match any other entry; "alive" has to be heard a second
    // time.
    RemoveEvent(DEAD, orphan);
    RaiseEvent(DEAD);
    EXPECT_EQ(TakeNotes(), "alive alive");
}

}  // namespace
