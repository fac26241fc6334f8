#include "toolkit/ToolkitTypes.h"

#include "framework/FrameworkTypes.h"
#include "toolkit/buttons/JustButton.h"
#include "toolkit/panels/PanelController.h"

namespace Utilities {

void RegisterTypes(Engine::TypeRegistry& types) {
    Kavo::RegisterTypes(types);
    types.Add<JustButton, PanelController, PanelStack>();
}

}  // namespace Utilities
