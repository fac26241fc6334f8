#pragma once

#include <string>

/// For damage that the game cannot go on with, such as a scene that does not load: the application
/// saves and stops at the end of the frame, rather than leave the player at a dead screen.
namespace Engine::Fatal {

/// Logs it as an error.
void Report(const std::string& problem);
/// Whether anything has been reported while this application runs.
bool Happened();

}  // namespace Engine::Fatal
