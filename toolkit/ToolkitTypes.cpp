/*
 * Fills a type registry with the components of the toolkit and, through the framework's own
 * function, those of the layer below.
 */
#include "toolkit/ToolkitTypes.h"

#include "framework/FrameworkTypes.h"
#include "toolkit/authoring/DoSomething.h"
#include "toolkit/authoring/SimpleFX.h"
#include "toolkit/buttons/JustButton.h"
#include "toolkit/culling/OcclusionCulledRenderer.h"
#include "toolkit/culling/OcclusionCuller.h"
#include "toolkit/helpers/Benchmark.h"
#include "toolkit/helpers/LifetimeTracker.h"
#include "toolkit/layout/ContentRectSizeFilter.h"
#include "toolkit/layout/HorizontalAlignmentUI.h"
#include "toolkit/layout/ScreenSafeArea.h"
#include "toolkit/panels/PanelController.h"
#include "toolkit/saving/DataManager.h"

namespace Utilities {

// A new component needs an entry in one of these lists and its header among the includes, because
// Add takes the class itself as a template argument.
void RegisterTypes(Engine::TypeRegistry& types) {
    Kavo::RegisterTypes(types);
    types.Add<JustButton, PanelController, PanelStack>();
    types.Add<MyAlignment, HorizontalAlignmentUI, ContentRectSizeFilter, ScreenSafeArea>();
    types.Add<OcclusionCuller, OcclusionCulledRenderer>();
    types.Add<DataManager, LifetimeTracker, Benchmark, DoSomething, SimpleFX>();
}

}  // namespace Utilities
