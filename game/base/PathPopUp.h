#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace Velt::PathPopUp {

inline constexpr const char* PopUpSetting = "templates/ui/popups/settings.json";

/// A stored template by its path; null when it cannot be loaded.
SceneObject* LoadPopUp(const std::string& path);

}  // namespace Velt::PathPopUp
