#pragma once

#include <string>

/// Switches scenes behind the loading screen, by way of a small scene in between.
namespace Kavo::ManagerScene {

inline constexpr const char* SceneLoadScene = "SceneLoadScene";
inline constexpr const char* SceneSplash = "SceneSplash";
inline constexpr const char* SceneGame = "SceneGame";
inline constexpr const char* SceneGameTown = "SceneGameTown";
inline constexpr const char* SceneGameScifiCity = "SceneGameScifiCity";
inline constexpr const char* SceneGameScifiWorld = "SceneGameScifiWorld";

/// What the scene in between goes on to.
std::string& nextScene();
void LoadScene(std::string name);

}  // namespace Kavo::ManagerScene
