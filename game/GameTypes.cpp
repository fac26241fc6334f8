/*
 * Fills two registries with the game's classes: the TypeRegistry that the caller passes and the
 * BehaviourRegistry that comes from a service. RegisterTypes is the entry point; it lets the
 * toolkit register its own types, then the behaviours, then adds the components in groups that
 * largely follow the folders of the includes. Add takes the classes as template arguments, so each
 * needs its declaration included above. A new component needs both an include and a place in a
 * list; without the place the program still builds, but nothing here adds the class.
 */
#include "game/GameTypes.h"

#include "engine/behaviour/BehaviourRegistry.h"
#include "game/base/BalanceDisplay.h"
#include "game/base/BaseProps.h"
#include "game/base/BaseRoomManager.h"
#include "game/base/PanelMision.h"
#include "game/base/PopUpMision.h"
#include "game/base/UIBase.h"
#include "game/cameras/AlwaysLook.h"
#include "game/cameras/CameraObstacleHider.h"
#include "game/cameras/CameraSwipeController.h"
#include "game/cameras/FixedCameraFollow.h"
#include "game/cameras/SideCamControl.h"
#include "game/combat/ArcLineRenderer.h"
#include "game/combat/CharacterFlipOnHit.h"
#include "game/combat/CombatPanel.h"
#include "game/combat/ShrinkEffect.h"
#include "game/combat/ToolMaker.h"
#include "game/combat/Weapon.h"
#include "game/controls/FloatingJS.h"
#include "game/controls/JoystickFree.h"
#include "game/controls/TriggerButton.h"
#include "game/data/DataUseInGame.h"
#include "game/effects/BlinkOnHit.h"
#include "game/effects/LookAtCamera.h"
#include "game/effects/UVscroll.h"
#include "game/effects/Vfx.h"
#include "game/hud/ActionItem.h"
#include "game/hud/ActionPanel.h"
#include "game/hud/ExpandableList.h"
#include "game/hud/IndicatorBadge.h"
#include "game/hud/MissionGamePlay.h"
#include "game/hud/SeeThroughControls.h"
#include "game/hud/SkillCooldownUI.h"
#include "game/hud/TargetIndicator.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/hud/UIHpEnemy.h"
#include "game/hud/UIPosSuck.h"
#include "game/hud/WarningHand.h"
#include "game/hud/widgets/AimTarget.h"
#include "game/hud/widgets/CheckActive.h"
#include "game/hud/widgets/DelayContenSizeFilter.h"
#include "game/hud/widgets/Noti.h"
#include "game/humans/AttackSpray.h"
#include "game/humans/CheckMosquitoInRange.h"
#include "game/humans/DataBuild.h"
#include "game/humans/Enemy.h"
#include "game/humans/EnemyAI.h"
#include "game/humans/EnemyTask.h"
#include "game/humans/NPCAction.h"
#include "game/humans/NPCBase.h"
#include "game/humans/NPCListener.h"
#include "game/humans/PosSuck.h"
#include "game/legacy/SaveGame.h"
#include "game/level/GameManager.h"
#include "game/level/MapManager.h"
#include "game/level/MissionManager.h"
#include "game/level/VeltManager.h"
#include "game/minigames/Computer.h"
#include "game/minigames/ElectricPanel.h"
#include "game/minigames/ItemPipe.h"
#include "game/minigames/LineElectricPiece.h"
#include "game/minigames/MiniGameView.h"
#include "game/minigames/PopupGameElectric.h"
#include "game/minigames/PropView.h"
#include "game/minigames/PuzzlePipePanel.h"
#include "game/minigames/SwipeTakePhoto.h"
#include "game/minigames/TakePhotoManager.h"
#include "game/player/BoosterControl.h"
#include "game/player/EnemyDetection.h"
#include "game/player/PlayerControl.h"
#include "game/player/SuckPanel.h"
#include "game/props/BloodContain.h"
#include "game/props/CCTV.h"
#include "game/props/CageMarker.h"
#include "game/props/Coin.h"
#include "game/props/DrainBlood.h"
#include "game/props/Fan.h"
#include "game/props/ItemInteract.h"
#include "game/props/MisionCage.h"
#include "game/props/MisionLineElectric.h"
#include "game/props/MisionTakePhoto.h"
#include "game/props/MisionWiretap.h"
#include "game/props/MosquitoBot.h"
#include "game/props/PoolGamePlay.h"
#include "game/reels/SlotMachineColumnUI.h"
#include "game/reels/SlotReelScroller.h"
#include "game/screens/CustomSlider.h"
#include "game/screens/LoadScene.h"
#include "game/screens/MisionRes.h"
#include "game/screens/MissionItem.h"
#include "game/screens/PopUpLose.h"
#include "game/screens/PopUpSetting.h"
#include "game/screens/PopUpWin.h"
#include "game/screens/UIHome.h"
#include "game/shop/PopUpUpgrade.h"
#include "game/shop/PopupSkin.h"
#include "game/shop/ShopItem.h"
#include "game/shop/SkinItem.h"
#include "game/slot/SlotMachineUI.h"
#include "game/sound/SoundManager.h"
#include "game/throwing/ProjectileThrower.h"
#include "game/tutorial/BlinkImg.h"
#include "game/tutorial/DenHints.h"
#include "game/tutorial/FirstLevelHints.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/TutorialPanel.h"
#include "toolkit/ToolkitTypes.h"

namespace Velt {
namespace {

// Ties names to the code that behaviours run. The string is the key and the member pointer is the
// target, so a C++ method can be renamed while its string stays, but a changed string no longer
// matches whatever refers to the old one.
void RegisterBehaviours(Engine::BehaviourRegistry& behaviours) {
    // The task is registered as a class of its own, while the conditions below are member
    // functions of NPCAction. Evaluating one therefore takes an NPCAction object, whose class
    // RegisterTypes adds to the type registry too.
    behaviours.AddTask<Kavo::Tasks::EnemyTask>("EnemyTask");
    behaviours.AddCondition("isInCombat", &NPCAction::isInCombat);
    behaviours.AddCondition("PlayerIsDead", &NPCAction::PlayerIsDead);
    behaviours.AddCondition("EnemyInRangeAttack", &NPCAction::EnemyInRangeAttack);
    behaviours.AddCondition("isMoveToPointCloseToPlayer", &NPCAction::isMoveToPointCloseToPlayer);
    behaviours.AddCondition("isTargetInNavmesh", &NPCAction::isTargetInNavmesh);
}

}  // namespace

void RegisterTypes(Engine::TypeRegistry& types) {
    Utilities::RegisterTypes(types);
    // This registry is fetched here and not passed in, so RegisterTypes changes more than its
    // parameter.
    RegisterBehaviours(Engine::Service<Engine::BehaviourRegistry>());
    // BoardMision, UpgradeAgent and SlotMachine derive from ItemInteract, which is added only with
    // the props further down, so these lists do not put a base before its derived classes.
    // SlotMachine is the prop in the room; the popup that it opens is SlotMachineUI, with an entry
    // of its own.
    types.Add<UIBase, BaseRoomManager, BoardMision, UpgradeAgent, SlotMachine, PanelMision,
              PopUpMision, BalanceDisplay>();
    // CameraObstacleHider and AlwaysLook are declared in the global namespace. Name lookup from
    // inside Velt reaches it, so they need no qualifier.
    types.Add<CameraSwipeController, CameraObstacleHider, FixedCameraFollow, SideCamControl,
              AlwaysLook>();
    types.Add<Weapon, ToolMaker, ArcLineRenderer, CombatPanel, ShrinkEffect, CharacterFlipOnHit>();
    types.Add<JoystickFree, FloatingJS, TriggerButton>();
    // This is added like the other components, although PopUpMision reaches its SaveData through
    // the class and not through an object.
    types.Add<DataUseInGame>();
    types.Add<Vfx, UVscroll, LookAtCamera, BlinkOnHit>();
    // TargetIndicator serves the base room as well: UIBase holds a list of them and binds one to
    // each prop.
    types.Add<UIController, UIGamePlay, MissionGamePlay, ExpandableList, UIPosSuck, UIHpEnemy,
              TargetIndicator, IndicatorBadge, SeeThroughControls, ActionPanel, ActionItem,
              SkillCooldownUI, WarningHand, CheckActive, DelayContenSizeFilter, Noti, AimTarget>();
    // Kavo and Pirra are not enclosing namespaces of Velt, so their classes are written with a
    // qualifier. UnitController has no include under its own name; its declaration comes in
    // through another header, and removing an include that looks unrelated can break this line.
    types.Add<NPCBase, DataBuild, NPCAction, CheckMosquitoInRange, AttackSpray, Pirra::NPCListener,
              Kavo::UnitController, Kavo::EnemyAI, Enemy, PosSuck>();
    types.Add<VeltManager, MissionManager, MapManager, GameManager>();
    types.Add<MiniGameView, PropView, ElectricPanel, PopupGameElectric, LineElectricPiece,
              TakePhotoManager, SwipeTakePhoto, Pirra::Computer, Pirra::ItemPipe,
              Pirra::PuzzlePipePanel>();
    types.Add<PlayerControl, EnemyDetection, BoosterControl, SuckPanel>();
    types.Add<ItemInteract, BloodContain, Coin, MisionCage, MosquitoBot, MisionLineElectric,
              MisionTakePhoto, MisionWiretap, PoolGamePlay, DrainBlood, Fan, CageMarker,
              Tiv::Mosquito::CCTV>();
    // LoadScene is what PopUpMision uses, through `ins`, to switch to the chosen level's scene.
    types.Add<MissionItem, MisionRes, LoadScene, UIHome, PopUpWin, PopUpLose, PopUpSetting,
              CustomSlider>();
    // PopUpUpgrade and PopupSkin are panels that UIBase opens.
    types.Add<PopUpUpgrade, ShopItem, PopupSkin, SkinItem>();
    types.Add<SlotMachineUI>();
    types.Add<SoundManager>();
    types.Add<Pirra::TutorialPanel, Pirra::HandTutorial, Pirra::BlinkImg, FirstLevelHints,
              DenHints>();

    // Modules that no level uses.
    types.Add<ProjectileThrower, ThrowableItem, TrajectoryPredictor, SaveGame>();
    // These belong to Zendric and are separate classes from SlotMachine and SlotMachineUI above,
    // despite the similar names.
    types.Add<Zendric::SlotMachineColumnUI, Zendric::SlotReelScroller>();
}

}  // namespace Velt
