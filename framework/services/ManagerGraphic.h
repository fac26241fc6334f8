#pragma once

/// Lowers the graphics step by step until the game runs fast enough.
namespace Kavo::ManagerGraphic {

/// Starts the adjustment on the frame driver, once. It may switch off the object tagged
/// "PostProcessing" and the shadows of the light tagged "Light".
void Init();
/// The measuring has begun.
bool IsAutoAdjust();

}  // namespace Kavo::ManagerGraphic
