/*
 * Plays the den's slot machine and checks its free spins, chances, prizes, timing and saving. Spin
 * taps the button, waits until the back button returns and claims a reward if there is one, so the
 * machine is ready for the next spin afterwards. Tests force an outcome by rewriting the machine's
 * list of result sets, and pass the time by moving the simulated wall clock before a restart. What
 * the reels show is read from the pictures' positions and compared with the prize list on the same
 * screen.
 */
#include <map>

#include "engine/ui/RectTransform.h"
#include "game/slot/SlotMachineUI.h"
#include "tests/game/base/DenTest.h"

using namespace Engine;
using namespace Velt;
using testing::Each;

namespace {

class Slot : public DenTest {
protected:
    static SlotMachineUI& Machine() { return *Den().slotMachine; }

    void Enter() {
        OpenDen();
        Use("/SlotMachine");
    }
    void EnterAfter(std::chrono::minutes pause) {
        // The clock is moved from its current time, so pauses add up over several calls. It
        // happens before the restart so that the game starts at the new time.
        settings.simulatedClock->wall = Time::Wall() + pause;
        Restart();
        Enter();
    }
    /// Gives whether it ended on the reward screen.
    bool Spin() {
        Tap(*Machine().btnSpin);
        EXPECT_FALSE(Shown(Machine().btnBack));
        EXPECT_TRUE(RunUntil([] { return Shown(Machine().btnBack); }));
        // A miss has nothing to claim, so the spin is over once the back button is there.
        if (!Shown(Machine().rewardScreen)) return false;
        Run(1.2s);
        Tap(*Machine().btnClaim);
        return true;
    }
    /// The picture in the middle of a reel's window.
    static Asset<Sprite> Symbol(size_t reel) {
        const SceneObject& strip = Machine().columns.at(reel)->Object();
        // The window is two levels above the strip and stays in place while the strip moves
        // through it.
        const Vec3 middle = strip.Parent()->Parent()->Position();
        for (const Image* image : strip.GetAllInChildren<Image>()) {
            // Within one unit of the middle; a reel at rest between two pictures gives null and so
            // fails the comparison.
            if (glm::distance(image->Object().Position(), middle) < 1) return image->sprite;
        }
        return nullptr;
    }
    static std::array<Asset<Sprite>, 3> Symbols() { return {Symbol(0), Symbol(1), Symbol(2)}; }
    static std::string FreeSpins() {
        return Shown(Machine().imgFree) ? Machine().txtFreeCount->GetText() : "none";
    }
};

TEST_F(Slot, FreeSpinsRunOutAndComeBackADayLater) {
    Enter();
    // Three free spins: the label counts down to none, and the fourth spin is no longer free.
    for (const char* left : {"x2", "x1", "none", "none"}) {
        Spin();
        EXPECT_EQ(FreeSpins(), left);
    }
    EXPECT_TRUE(Shown(Machine().imgAd));
    EXPECT_THAT(Saved().timeSpin, testing::MatchesRegex("03/0[56]/2024 ..:..:.."));

    // Two minutes short of a day gives nothing yet; the two minutes after it complete the 24
    // hours.
    EnterAfter(23h + 58min);
    EXPECT_EQ(FreeSpins(), "none");
    EnterAfter(2min);
    EXPECT_EQ(FreeSpins(), "x3");
    Spin();
    // With two spins left, even two days add none. The day refills spins that have run out, it
    // does not top up the rest.
    EnterAfter(48h);
    EXPECT_EQ(FreeSpins(), "x2");
}

TEST_F(Slot, AStampThatCannotBeReadGivesTheSpinsBack) {
    Saved().timeSpin = "5. März 2024";
    Enter();
    EXPECT_EQ(FreeSpins(), "x3");
}

TEST_F(Slot, EachPrizeStopsOnItsSymbolsAndPaysWhatTheListPromises) {
    Enter();
    // Loops over a copy, because the body replaces the machine's own list.
    for (ResultSet set : std::vector(Machine().resultSets)) {
        if (set.chancePercent == 0) continue;
        const std::string prize = "/Hud/Prize" + std::to_string(set.values[0]);
        // Above one hundred, so the only set in the list is certain to be drawn.
        set.chancePercent = 101;
        Machine().resultSets = {set};
        Saved().currentCoin = Saved().storedBlood = 0;
        ASSERT_TRUE(Spin());

        EXPECT_THAT(Symbols(), Each(Find<Image>(prize + "/Symbol1").sprite));
        const bool isBlood = Find<Image>(prize + "/Currency").sprite == Machine().spBlood;
        const int promised = std::stoi(TextAt(prize + "/Amount"));
        // Reading the save again shows that the prize was stored and not just added in memory.
        DataUseInGame::LoadData();
        EXPECT_EQ(Saved().storedBlood, isBlood ? promised : 0);
        EXPECT_EQ(Saved().currentCoin, isBlood ? 0 : promised);
    }
}

TEST_F(Slot, WinsComeByTheirChancesAndNoMissLooksLikeOne) {
    constexpr int kRolls = 20000;
    Enter();
    std::map<Combination, float> percent;
    for (int roll = 0; roll < kRolls; ++roll) {
        const Combination values = Machine().GetSlotResult();
        // Holds both ways: a drawn win shows three equal symbols, and a miss never does.
        ASSERT_EQ(SlotMachineUI::GetMatchType(values) == MatchType::ThreeSame, Machine().inSet);
        percent[values] += 100.0f / kRolls;
    }
    for (ResultSet& set : Machine().resultSets) {
        // Each roll counts for 0.005 percent. The spread of such a share is at most about 0.35
        // points, so a tolerance of 1 leaves room. The exchange also sets the chance to 0 as it is
        // read, so that the spins below can only miss.
        EXPECT_NEAR(percent[set.values], std::exchange(set.chancePercent, 0), 1);
    }
    for (int spin = 0; spin < 5; ++spin) {
        ASSERT_FALSE(Spin());
        for (size_t reel = 0; reel < 3; ++reel) {
            // The machine counts its stops from 1 and the prize list from 0, so stop 3 shows the
            // symbol of Prize2.
            const std::string stop = std::to_string(Machine().randomInt[reel] - 1);
            EXPECT_EQ(Symbol(reel), Find<Image>("/Hud/Prize" + stop + "/Symbol1").sprite);
        }
    }
    EXPECT_EQ(Saved().currentCoin + Saved().storedBlood, 0);
}

TEST_F(Slot, TheReelsComeToRestOneByOneWithTheKnocksOfTheSound) {
    Enter();
    for (int spin = 0; spin < 2; ++spin) {
        Tap(*Machine().btnSpin);
        const double start = Time::Now();
        std::array<float, 3> places{};
        std::array<double, 3> lastMoved{};
        while (Time::Now() < start + 4) {
            Step();
            for (size_t reel = 0; reel < 3; ++reel) {
                const float y = Machine().columns[reel]->AnchoredPosition().y;
                // The exchange stores the new height and gives back the last one. A reel's time is
                // overwritten as long as it moves, so the value left is the moment it stopped.
                if (std::exchange(places[reel], y) != y) lastMoved[reel] = Time::Now() - start;
            }
        }
        EXPECT_THAT(lastMoved, testing::Pointwise(testing::DoubleNear(0.05), {2.5, 2.75, 3.0}));
        Run(3.5s);
        if (Shown(Machine().btnClaim)) Tap(*Machine().btnClaim);
    }
}

TEST_F(Slot, AnItemPaysNothingAndNeitherDoesAnInterruptedSpin) {
    Enter();
    Machine().resultSets = {{{0, 0, 0}, 101, 9, RewardType::ITEM}};
    EXPECT_TRUE(Spin());
    EXPECT_EQ(Machine().txtRewardAmount->GetText(), "9");
    Machine().resultSets[0].rewardType = RewardType::COIN;
    Tap(*Machine().btnSpin);
    // By then the reels stand still, but nothing has been claimed. The restart must not pay the
    // prize, yet the spin stays used: 3 - 2 leaves x1.
    Run(4s);
    EnterAfter(0min);
    EXPECT_EQ(Saved().currentCoin + Saved().storedBlood, 0);
    EXPECT_EQ(FreeSpins(), "x1");
}

TEST_F(Slot, ASpinPressedWhileItClosesIsNotLost) {
    Enter();
    Tap(*Machine().btnBack);
    // Taps the place of the button while the page is closing. Back in the machine, all three spins
    // must be there and it must not be stuck in a spin.
    Tap(CenterOf(Machine().btnSpin->Object()));
    Run(0.5s);
    Use("/SlotMachine");
    EXPECT_EQ(FreeSpins(), "x3");
    EXPECT_TRUE(CanPress(Machine().btnBack->Object()));
}

TEST_F(Slot, APrizeWithNoStopPositionIsRefusedAtLoad) {
    // One value above and one below the stops a reel has; loading must fail with a clear message
    // instead of leaving it to a later spin.
    for (const std::string value : {"7", "-1"}) {
        const std::string machine = R"({"name": "Machine", "components": [{"type": "SlotMachineUI",
            "resultSets": [{"chancePercent": 1, "values": [0, 0, )" +
                                    value + "]}]}]}";
        EXPECT_THAT([&] { LoadObjects(machine); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("no stop position")));
    }
}

}  // namespace
