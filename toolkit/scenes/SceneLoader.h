#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Scenes.h"

/// Loads and unloads scenes and reports the progress. When one fails, which is logged, the reports
/// end and the completion is not called.
namespace Utilities::SceneLoader {

using Operation = std::shared_ptr<Engine::SceneOperation>;
using Progress = Engine::Callback<void(float)>;

/// With a `pFixedLoadTime`, the reports run from -0.2 to 0.8 while it loads, and on to 1 over what
/// is left of that time. Without `pAutoActive` the scene waits until the operation allows it to
/// run. Null, and complete at once, for an additive load of a scene that is loaded.
Operation LoadScene(const std::string& pScene, bool pIsAdditive, bool pAutoActive,
                    Progress pOnProgress, Engine::Action pOnCompleted, float pFixedLoadTime = 0);
/// Without reports; nothing when it is loaded already.
void LoadScene(const std::string& pScene, bool pIsAdditive);

/// For a scene that is not loaded it reports 1, never completes and gives null.
Operation UnloadScene(const std::string& pScene, Progress pOnProgress, Engine::Action pOnComplted);
Operation UnloadScene(const Engine::Scene& pScene, Progress pOnProgress,
                      Engine::Action pOnComplted);

}  // namespace Utilities::SceneLoader
