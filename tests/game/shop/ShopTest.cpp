/*
 * Buys upgrades, boosters, items and skins in the den and follows them into the saved data, the
 * outfit and the level. Enter writes the money into the save before the den opens, then goes to
 * the shopkeeper. Purchases are made by tapping the entries' buttons, or by calling the entry
 * directly where a button would not allow it. Tabs have to be turned before the entries of another
 * page are tapped. Several expected values build on one another: the start values and steps listed
 * in one test explain the totals in others.
 */
#include "engine/ui/Canvas.h"
#include "game/base/PanelMision.h"
#include "game/base/PopUpMision.h"
#include "game/combat/CombatPanel.h"
#include "game/data/DataItem.h"
#include "game/hud/ActionItem.h"
#include "game/hud/ActionPanel.h"
#include "game/shop/PopUpUpgrade.h"
#include "game/shop/PopupSkin.h"
#include "game/shop/ShopItem.h"
#include "tests/game/base/DenTest.h"

using namespace Engine;
using namespace Velt;
using testing::ElementsAre;

namespace {

class Shop : public DenTest {
protected:
    void Enter(int coins, int blood) {
        Saved().currentCoin = coins;
        Saved().storedBlood = blood;
        OpenDen();
        Use("/Shopkeeper");
    }
    static ShopItem& Entry(const std::string& path) { return Find<ShopItem>("/Hud/Pages/" + path); }
    void Buy(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) Tap(*Entry(path).btnBuy);
    }
    void TurnTo(size_t tab) { Tap(*Den().popUpUpgrade->listButtonTab.at(tab)); }
    void OpenSkins() {
        Tap(*Hud().btnSkin);
        Run(0.5s);
    }
    // Skins are numbered from 1 and the list from 0, so skin 3 is at place 2.
    static SkinItem& Skin(size_t id) { return *Den().popupSkin->listItems.at(id - 1); }

    // Gives the names of the visible parts in a fixed order: skin, jet pack, capacity part, hat.
    // ElementsAre depends on that order.
    static std::vector<std::string> Worn(const Outfit& outfit) {
        std::vector<std::string> names;
        for (const auto& list :
             {outfit.listSkin, outfit.listJetPack, outfit.listCapacityThing, outfit.listHat}) {
            for (const auto& part : list) {
                if (Shown(part)) names.push_back(part->Name());
            }
        }
        return names;
    }
};

TEST_F(Shop, WhatIsBoughtIsWornSurvivesARestartAndWorksInTheLevel) {
    Enter(1000, 1000);
    EXPECT_EQ(Den().canvas().mode, Canvas::Mode::CameraSpace);
    Buy("Upgrades/Speed", 2);
    Buy("Upgrades/Capacity", 3);
    Buy("Upgrades/Suck", 2);
    EXPECT_THAT(Worn(Den().popUpUpgrade->outfit),
                ElementsAre("Skin1", "JetPack1", "Capacity2", "Hat1"));
    EXPECT_EQ(Worn(Player().outfit), Worn(Den().popUpUpgrade->outfit));
    // Speed starts at 2 and gains 0.25 a step, so two steps give 2.5. In the den the mosquito
    // flies at a third of it; the level further down uses the full 2.5.
    EXPECT_FLOAT_EQ(Player().speed, 2.5f / 3);
    TurnTo(1);
    Buy("Boosters/Shield", 3);
    Buy("Boosters/Stealth", 2);
    Buy("Boosters/Dash");
    // Two were bought and three are owned, as the player begins with one. The booster amounts in
    // the level come out the same way: 1 + 3, 1 + 2 and 1 + 1.
    EXPECT_EQ(Entry("Boosters/Stealth").txtOwned->GetText(), "owns: 3");
    TurnTo(2);
    Buy("Items/Paper");
    Buy("Items/Axe");
    Close(*Den().popUpUpgrade);
    EXPECT_EQ(Den().canvas().mode, Canvas::Mode::Overlay);
    OpenSkins();
    Tap(*Skin(3).btnSelect);
    EXPECT_TRUE(Shown(Den().popupSkin->listSkin[2]));

    ComeBack();
    // Coins pay for speed, suck, boosters and the skin: 1000 - 140 - 120 - 160 - 220 leaves 360.
    EXPECT_EQ(Saved().currentCoin, 1000 - (50 + 90) - (40 + 80) - (90 + 50 + 20) - 220);
    // Blood pays for the three capacity steps and the items: 1000 - 600 - 80 leaves 320.
    EXPECT_EQ(Saved().storedBlood, 1000 - (100 + 200 + 300) - (0 + 80));
    Use("/Board");
    Tap(*Den().panelMision->btnMisionPieces[0]);
    Run(0.5s);
    Tap(*Den().popUpMision->btnStart);
    ASSERT_TRUE(ArriveIn(Definite::nameScenesGamePlay[0]));
    EXPECT_THAT(Worn(Player().outfit), ElementsAre("Skin3", "JetPack1", "Capacity2", "Hat1"));
    EXPECT_EQ(Player().speed, 2.5f);
    EXPECT_THAT((std::array{Player().shieldPower, Player().stealthPower, Player().speedPower}),
                ElementsAre(4, 3, 2));
    EXPECT_EQ(ToJson(Saved().listItemHave), R"([{"id":1,"amount":2},{"id":5,"amount":1}])");
    // Two steps of 0.005 on top of 0.03.
    EXPECT_EQ(Saved().currentSuck, 0.04f);
    Suck();
    // Capacity starts at 100 and each of the three steps adds 50, which makes the 250.
    EXPECT_FALSE(Player().isFullBlood) << "a belly of 250 has room after one suck";
}

TEST_F(Shop, SpeedBoughtDuringABoostOutlastsIt) {
    Enter(1000, 0);
    Player().boosterControl->StartBooster(BoosterType::SPEED);
    Buy("Upgrades/Speed");
    // Long enough for the boost to end. If its end put back the speed from before the boost, the
    // step bought meanwhile would be lost; 2 + 0.25 must remain, a third of it in the den.
    Run(6s);
    EXPECT_FLOAT_EQ(Player().speed, 2.25f / 3);
}

TEST_F(Shop, WithoutMoneyEveryEntryIsAGiftAndUpgradesStopAtTheTop) {
    Enter(0, 0);
    for (const auto& entry : Den().popUpUpgrade->listItems) {
        if (entry->price == 0) continue;
        const bool coinUpgrade = entry->isUpgradeItem && entry->currencyType == CurrencyType::COIN;
        EXPECT_EQ(entry->txtPrice->color, kRed) << entry->Label();
        EXPECT_TRUE(entry->btnFree->Object().IsActive()) << entry->Label();
        // A coin upgrade that cannot be paid shows the free button in place of the buy button.
        // Other priced entries show both.
        EXPECT_EQ(entry->btnBuy->Object().IsActive(), !coinUpgrade) << entry->Label();
    }
    for (const char* name : {"Upgrades/Speed", "Upgrades/Capacity", "Upgrades/Suck"}) {
        ShopItem& entry = Entry(name);
        // The place is remembered because the button disappears at the top level. Suck goes from
        // 0.03 to 0.05 in four steps, so of the six taps the last ones must do nothing.
        const Vec2 button = CenterOf(entry.btnFree->Object());
        for (int tap = 0; tap < 6; ++tap) Tap(button);
        EXPECT_EQ(entry.txtLevel->GetText(), "MAX");
        EXPECT_FALSE(Shown(entry.btnFree) || Shown(entry.btnBuy) || Shown(entry.txtPrice));
    }
    EXPECT_THAT(Worn(Player().outfit), ElementsAre("Skin1", "JetPack3", "Capacity3", "Hat3"));
    EXPECT_EQ(Entry("Upgrades/Suck").txtCurrentStat->GetText(), "0.05");
    EXPECT_EQ(Saved().currentCoin + Saved().storedBlood, 0);
}

TEST_F(Shop, NothingIsPaidThatIsNotThereOrBuysNothing) {
    // Set before the den opens. One more shield on top of the largest 32-bit number must leave the
    // amount as it is and not wrap round to a negative one.
    Saved().shieldAmount = INT32_MAX;
    Saved().capacityLevel = GameData::kTopUpgradeLevel;
    Enter(59, 500);
    // Called directly because an entry at its top level shows no buy button. The 500 blood must
    // stay untouched.
    Entry("Upgrades/Capacity").Buy(false);
    EXPECT_EQ(Saved().storedBlood, 500);

    TurnTo(1);
    Buy("Boosters/Shield");
    EXPECT_EQ(Saved().shieldAmount, INT32_MAX);
    const Vec2 stealth = CenterOf(Entry("Boosters/Stealth").btnBuy->Object());
    // Two fingers hold two buttons before either is lifted, so both presses begin while there is
    // money. The first lift leaves 59 - 30 - 25 = 4 coins, too few for the 20 of a dash, so the
    // second must be refused when it is lifted.
    Press(stealth, 0);
    Press(CenterOf(Entry("Boosters/Dash").btnBuy->Object()), 1);
    Lift(0);
    Lift(1);
    Entry("Boosters/Dash").Buy(false);
    EXPECT_EQ(Saved().currentCoin, 59 - 30 - 25);
    EXPECT_EQ(Saved().speedAmount, 1);
}

TEST_F(Shop, StepsReadAsFiguresOrPercentages) {
    Enter(0, 0);
    const std::array<std::array<const char*, 4>, 3> cases{{{"Speed", "2", "+0.25", "+25%"},
                                                           {"Capacity", "100", "+50", "+0.50%"},
                                                           {"Suck", "0.03", "+0.005", "+0.5%"}}};
    for (const auto& [name, current, step, percent] : cases) {
        ShopItem& entry = Entry(std::string("Upgrades/") + name);
        EXPECT_EQ(entry.txtCurrentStat->GetText(), current);
        EXPECT_EQ(entry.txtNextStat->GetText(), step);
        entry.showInPercent = true;
        // Writes the labels again with the new setting; a speed step of 0.25 then reads as 25%,
        // and a suck step of 0.005 as 0.5%.
        entry.SetInfo();
        EXPECT_EQ(entry.txtNextStat->GetText(), percent);
    }
}

TEST_F(Shop, EveryItemOfTheTableIsSoldUnderItsNameDamageAndPriceHereAndInTheItemBar) {
    Enter(0, 0);
    const auto table = Pirra::DataItem::GetListData();
    // The table loads in the background, so its result may be read only once loading has ended.
    ASSERT_TRUE(RunUntil([&] { return table.Ended(); }));
    const auto& entries = Den().popUpUpgrade->listItems;
    for (const Pirra::DataItem& item : *table.Result()) {
        const auto entry = std::ranges::find(entries, item.ID, [](auto& e) { return e->shopID; });
        // Stops the test before the end of the list could be dereferenced.
        ASSERT_NE(entry, entries.end()) << item.Name;
        EXPECT_EQ(TextAt((*entry)->Object().Path() + "/Name"), item.Name);
        EXPECT_EQ(TextAt((*entry)->Object().Path() + "/Damage"), std::to_string(item.DMG));
        EXPECT_EQ((*entry)->txtPrice->GetText(), std::to_string(item.Price)) << item.Name;
    }
    OpenLevel(1);
    // The bar is part of the combat panel.
    Hud().combatPanel->Object().SetActive(true);
    Step();
    // The slots belong to the level just opened, while the table loaded in the den is used on.
    const auto& slots = ActionPanel::Instance->listItems;
    for (const Pirra::DataItem& item : *table.Result()) {
        const auto slot = std::ranges::find(slots, item.ID, [](auto& s) { return s->currentID; });
        ASSERT_NE(slot, slots.end()) << item.Name;
        EXPECT_EQ((*slot)->txtPrice->GetText(), std::to_string(item.Price)) << item.Name;
    }
}

TEST_F(Shop, ASkinIsPaidOnceAndWornAgainForNothing) {
    Saved().currentCoin = 120;
    OpenDen();
    OpenSkins();
    EXPECT_FALSE(CanPress(Skin(3).Object()));
    // Calls the handler behind the button that cannot be pressed: 120 coins must not buy a skin
    // that costs 220. The next tap spends all 120 on skin 2.
    Skin(3).SelectClick();
    Tap(Skin(2));
    EXPECT_EQ(Saved().currentCoin, 0);
    EXPECT_TRUE(Shown(Skin(2).imgSelected));

    Saved().currentCoin = 500;
    Tap(Skin(1));
    EXPECT_THAT(Worn(Player().outfit), ElementsAre("Skin1"));
    Tap(Skin(2));
    // Choosing the skin already worn must neither take it off, charge for it nor list it a second
    // time.
    Skin(2).SelectClick();
    EXPECT_THAT(Worn(Player().outfit), ElementsAre("Skin2"));
    EXPECT_THAT(Saved().listSkinHave, ElementsAre(1, 2));
    EXPECT_EQ(Saved().currentCoin, 500);
    EXPECT_EQ(Den().popupSkin->listItems.size(), GameData::kSkinCount);
}

}  // namespace
