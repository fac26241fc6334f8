#include "framework/FrameworkTypes.h"

#include "framework/buttons/EasyButton.h"
#include "framework/driver/CoreGame.h"
#include "framework/helpers/IdComponent.h"
#include "framework/skeleton/ManagerSkeleton.h"

namespace Kavo {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<CoreGame, EasyButton, IdComponent, ManagerSkeleton>();
}

}  // namespace Kavo
