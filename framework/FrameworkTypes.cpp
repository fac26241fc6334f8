/*
 * Adds the framework's component classes to the registry it is given, in groups that roughly
 * follow the folders. The work is a flat list of calls that keeps no state of its own. Components
 * that refer to each other, such as a chat panel and its buttons, are registered here side by
 * side.
 */
#include "framework/FrameworkTypes.h"

#include "framework/buttons/EasyButton.h"
#include "framework/character/BaseControl.h"
#include "framework/character/CharacterContact.h"
#include "framework/character/CharacterListener.h"
#include "framework/character/CharacterMotor.h"
#include "framework/character/LogicControl.h"
#include "framework/chat/PanelChat.h"
#include "framework/driver/CoreGame.h"
#include "framework/driver/MainThreadDispatcher.h"
#include "framework/helpers/IdComponent.h"
#include "framework/input/EasyController.h"
#include "framework/input/EasyKeyboardController.h"
#include "framework/input/EasyTouch.h"
#include "framework/input/JSListener.h"
#include "framework/loading/ManagerLoading.h"
#include "framework/loading/SceneLoadScene.h"
#include "framework/loading/SceneSplash.h"
#include "framework/paths/AutoMoving.h"
#include "framework/paths/AutoMovingMapPath.h"
#include "framework/paths/MapPath.h"
#include "framework/popups/ManagerPopup.h"
#include "framework/popups/ManagerToast.h"
#include "framework/popups/Popup.h"
#include "framework/skeleton/ManagerSkeleton.h"
#include "framework/skeleton/RandomAnimSkeleton.h"
#include "framework/view/CameraFollow2D.h"
#include "framework/view/CameraResize.h"
#include "framework/view/EasyAnimation.h"
#include "framework/view/EasyTransform.h"
#include "framework/view/PlayerUI.h"
#include "framework/view/ProgressShow.h"
#include "framework/view/SnapToScene.h"
#include "framework/view/UpdateRootBone.h"

namespace Kavo {

void RegisterTypes(Engine::TypeRegistry& types) {
    // The classes are template arguments, so no component is created here. For a new component to
    // be registered by this function, its header must be included above and its name added to one
    // of these lists.
    types.Add<CoreGame, EasyButton, IdComponent, ManagerSkeleton>();
    types.Add<MainThreadDispatcher, RandomAnimSkeleton, PanelChat>();
    types.Add<ManagerLoading, SceneLoadScene, SceneSplash>();
    types.Add<Popup, ManagerPopup, ManagerToast>();
    types.Add<EasyTouch, EasyController, EasyKeyboardController, JSListener>();
    types.Add<EasyTransform, CameraFollow2D, CameraResize, EasyAnimation, ProgressShow, SnapToScene,
              UpdateRootBone, PlayerUI>();
    types.Add<MapPath, AutoMoving, AutoMovingMapPath>();
    // BaseControl is the one in this group that declares no Describe: it finds its parts on its
    // own object at run time instead of having them set in a scene.
    types.Add<CharacterMotor, CharacterContact, CharacterListener, BaseControl, LogicControl>();
}

}  // namespace Kavo
