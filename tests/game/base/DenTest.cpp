/*
 * Plays the den between levels: the board that starts them, the stalls and their popups, the hint
 * and the settings. Most tests set the record first and then open the den, because the scene reads
 * it as it starts. They go on by taps and by running time, since popups need a moment to come in
 * and a preview fills its rows over several frames. What must last is checked again after a scene
 * change or a restart.
 */
#include "tests/game/base/DenTest.h"

#include "engine/ui/Text.h"
#include "game/base/PanelMision.h"
#include "game/base/PathPopUp.h"
#include "game/base/PopUpMision.h"
#include "game/data/IDs.h"
#include "game/props/ItemInteract.h"
#include "game/screens/MissionItem.h"
#include "game/screens/PopUpSetting.h"
#include "game/screens/PopUpWin.h"
#include "game/shop/PopUpUpgrade.h"
#include "game/shop/ShopItem.h"

using namespace Engine;
using namespace Velt;
using testing::ElementsAre;

namespace {

class LevelBoard : public DenTest {
protected:
    // Needs the board to be open. Levels count from 1 and the pieces from 0, and the wait lets the
    // preview come in and fill.
    void Choose(size_t level) {
        Tap(*Den().panelMision->btnMisionPieces.at(level - 1));
        Run(0.5s);
    }
    // Gives each row of the open preview as one line, such as "Suck blood (0/200)", so that
    // wording, numbers and order are compared together.
    static std::vector<std::string> Missions() {
        std::vector<std::string> lines;
        for (const MissionItem* row : Den().popUpMision->Object().GetAllInChildren<MissionItem>()) {
            lines.push_back(row->txtDec->GetText() + " " + row->txtNumber->GetText());
        }
        return lines;
    }
};

TEST_F(LevelBoard, AWinPaysForAnUpgradeAndOpensTheNextLevelForGood) {
    OpenLevel(1);
    // Level 1 asks for 100 of each, so these two reports complete it and bring up the win popup.
    ReportProgress(IDs::MISSION_SUCK_BLOOD, 100);
    ReportProgress(IDs::MISSION_FILL_BLOOD, 100);
    Run(4s);
    Tap(*UIGamePlay::ins->popUpWin->btnClaim);
    ASSERT_TRUE(ArriveIn(Definite::nameSceneHome));
    EXPECT_EQ(TextAt("/Hud/TopDisplay/Coins/Value"), "50");

    Use("/Shopkeeper");
    // The upgrade costs all of the 50 coins just won, which is why 0 are left.
    Tap(*Find<ShopItem>("/Hud/Upgrades/Speed").btnBuy);
    Close(*Den().popUpUpgrade);
    EXPECT_EQ(TextAt("/Hud/TopDisplay/Coins/Value"), "0");

    ComeBack();
    EXPECT_EQ(Saved().speedLevel, 2);
    Use("/Board");
    Choose(2);
    EXPECT_EQ(Den().popUpMision->txtNameEnemy->GetText(), "Nora");
    Tap(*Den().popUpMision->btnStart);
    EXPECT_EQ(Den().popUpMision->missionName, "Work_Room_01");
    // Restarts straight after the tap, without waiting for the level to arrive, so its number must
    // have been stored by the tap itself.
    Restart();
    EXPECT_EQ(Saved().currentLevel, 2);
}

TEST_F(LevelBoard, TheStickFliesToTheBoardAndOnlyReachedLevelsOpen) {
    // Covers the first level, one in the middle and the last. With 4 reached, indices 0 to 3 can
    // be pressed and the rest show a lock.
    for (const int reached : {1, 4, 8}) {
        Saved().level = reached;
        OpenDen();
        Press(*Hud().joyStick);
        Drag({0, 200});
        // The button only shows within reach of a stall, so its coming within the 6 seconds proves
        // that the stick alone leads to one.
        ASSERT_TRUE(RunUntil([] { return Shown(Hud().btnAction); }, 6s));
        Lift();
        Tap(*Hud().btnAction);
        Run(0.5s);
        const PanelMision& board = *Den().panelMision;
        for (int i = 0; i < GameData::kLevelCount; ++i) {
            const auto index = static_cast<size_t>(i);
            EXPECT_EQ(CanPress(board.btnMisionPieces[index]->Object()), i < reached) << i;
            EXPECT_EQ(Shown(board.listImageLock[index]), i >= reached) << i;
        }
    }
}

TEST_F(LevelBoard, APreviewListsItsOwnMissionsAndADoubleTapClosesOnlyIt) {
    Saved().level = 7;
    OpenDen();
    Use("/Board");
    Choose(7);
    EXPECT_EQ(Missions().size(), 5);
    Tap(*Den().popUpMision->btnBack);
    // Closes the preview a second time with no pause after the first tap. The board beneath must
    // stay open, or the next piece couldn't be chosen.
    Close(*Den().popUpMision);
    Choose(4);
    // Three lines after the five of level 7: rows of the earlier preview must not linger.
    EXPECT_THAT(Missions(),
                ElementsAre("Suck blood (0/200)", "Fill the jar (0/200)", "Cut the power (0/1)"));
}

TEST_F(LevelBoard, ALevelOnItsWayKeepsItsNumber) {
    Saved().level = 2;
    OpenDen();
    Use("/Board");
    Choose(2);
    Tap(*Den().popUpMision->btnStart);
    // Asks for level 1 while level 2 is still on its way. The late call must change neither the
    // scene that arrives nor the number in the record, or the two would no longer match.
    Den().popUpMision->SetData("Living_Room_09_old", "Gus", nullptr, 1).LoadGamePlay();
    ASSERT_TRUE(ArriveIn("Work_Room_01"));
    EXPECT_EQ(Saved().currentLevel, 2);
}

TEST_F(LevelBoard, APreviewOpenedWhileAnotherFillsDoesNotMixTheirRows) {
    OpenDen();
    Den().ShowPopUpMision("Map_7", "Max", nullptr, 7);
    ASSERT_LT(Missions().size(), 5) << "the first fill must still be waiting for its tables";
    // The second preview comes while the first is still adding rows. A first fill that carried on
    // would leave missions of level 7 among the two of level 1.
    Den().ShowPopUpMision("Living_Room_09_old", "Gus", nullptr, 1);
    Run(0.5s);
    EXPECT_THAT(Missions(), ElementsAre("Suck blood (0/100)", "Fill the jar (0/100)"));

    // No missions exist for level 99, so the list must end up empty and not keep the rows shown
    // before.
    Den().ShowPopUpMision("Attic", "Nobody", nullptr, 99);
    Run(0.5s);
    EXPECT_THAT(Missions(), testing::IsEmpty());
}

TEST_F(DenTest, EachStallOffersItsButtonAtItsCounterAndOnlyThere) {
    OpenDen();
    const Vec3 start = Player().Object().Position();
    Run(0.5s);
    EXPECT_FALSE(Shown(Hud().btnAction)) << "the mosquito starts at none";
    for (const char* stall : {"/Shopkeeper", "/Board", "/SlotMachine"}) {
        SCOPED_TRACE(stall);
        const Vec3 place = Find(stall).Position();
        // In front of the counter, over the edge of the stall's mat, at the height of its goods.
        const Vec3 counter =
            Flat(place) + Normalized(Flat(start - place)) * 1.3f + Vec3(0, 0.9f, 0);
        // Looking at the stall from the start isn't enough. Going back there each time also clears
        // the button of the stall before, so the one that shows next belongs to this counter.
        PlaceMosquito(start, place);
        Step(3);
        EXPECT_FALSE(Shown(Hud().btnAction));
        PlaceMosquito(counter, place);
        Step(3);
        EXPECT_TRUE(Shown(Hud().btnAction));
    }
}

TEST_F(DenTest, AStallOffersItsButtonAgainOnceItsPopupIsClosed) {
    OpenDen();
    Use("/Shopkeeper");
    EXPECT_FALSE(Shown(Hud().btnAction));
    Close(*Den().popUpUpgrade);
    // The button returns only after the popup has gone, and the mosquito hasn't moved: the stall
    // must offer itself again without being left and reached anew.
    Run(1s);
    ASSERT_TRUE(Shown(Hud().btnAction));
    EXPECT_TRUE(Find<ItemInteract>("/Shopkeeper").isInteractable) << "it is outlined again";
    Tap(*Hud().btnAction);
    Run(0.5s);
    EXPECT_TRUE(Shown(Den().popUpUpgrade));
}

TEST_F(DenTest, AFirstVisitSaysHowStallsAreUsedUntilOneIsReached) {
    // Looks the text up at each call, because opening the den again replaces its objects.
    const auto hint = [] { return Shown(Find<Text>("/Hints/Caption/Text")); };
    Saved().level = 2;
    OpenDen();
    Run(1s);
    EXPECT_TRUE(hint());
    Use("/Shopkeeper");
    EXPECT_FALSE(hint());
    Close(*Den().popUpUpgrade);
    // Moves away from the stalls, so that the hint is kept away by the earlier visit and not by a
    // stall within reach.
    PlaceMosquito({0, 1, 0}, Find("/Board").Position());
    Run(1s);
    EXPECT_FALSE(hint()) << "it has done its work";

    Saved().level = 5;
    OpenDen();
    Run(1s);
    EXPECT_FALSE(hint());
}

TEST_F(DenTest, TheSettingsOpenAndAreFoundByTheirPath) {
    OpenDen();
    // The path leads to the popup that the den already holds, not to a second copy, so the
    // addresses are compared. An unknown path gives null.
    EXPECT_EQ(PathPopUp::LoadPopUp(PathPopUp::PopUpSetting), &Den().popUpSetting->Object());
    EXPECT_EQ(PathPopUp::LoadPopUp("templates/none.json"), nullptr);
    Tap(*Den().btnSetting);
    Run(0.5s);
    EXPECT_TRUE(CanPress(Den().popUpSetting->btnHome->Object()));
}

}  // namespace
