/*
 * Holds actions that give the left stick's value while enabled and zero otherwise, and finds them
 * by name or switches them as a group.
 */
#include "engine/input/ActionMap.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/input/Input.h"

namespace Engine {

Vec2 InputAction::Read() const {
    return enabled && binding == Control::GamepadLeftStick ? Service<Input>().LeftStick() : Vec2();
}

InputAction& ActionMap::Find(std::string_view action) {
    // Among equal names the first wins. The result points into actions_ and lasts no longer than
    // that.
    const auto found = std::ranges::find(actions_, action, &InputAction::name);
    if (found != actions_.end()) return *found;
    throw std::invalid_argument(fmt::format("the map \"{}\" has no action \"{}\"", name_, action));
}

void ActionMap::SetEnabled(bool enabled) {
    for (InputAction& action : actions_) action.enabled = enabled;
}

bool ActionMap::IsEnabled() const {
    // One action enabled through Find is enough; a map without actions stays false even after
    // SetEnabled(true).
    return std::ranges::any_of(actions_, &InputAction::enabled);
}

}  // namespace Engine
