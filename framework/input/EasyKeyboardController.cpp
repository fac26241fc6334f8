/*
 * Moves its object along the world axes while the direction keys are held, and records in
 * `arrMove` which ones are.
 */
#include "framework/input/EasyKeyboardController.h"

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "framework/helpers/Ez.h"

namespace Kavo {

namespace {

using Engine::Key;

// Matched with `arrMove` by index, so that array may have no more entries than this table.
constexpr std::pair<Key, Vec3> kDirections[] = {
    {Key::W, {0, 0, 1}}, {Key::S, {0, 0, -1}}, {Key::A, {-1, 0, 0}},
    {Key::D, {1, 0, 0}}, {Key::Q, {0, -1, 0}}, {Key::E, {0, 1, 0}},
};

}  // namespace

void EasyKeyboardController::Describe(Engine::TypeBuilder<EasyKeyboardController>& type) {
    type.Field("value", &EasyKeyboardController::value);
}

void EasyKeyboardController::OnFrame() {
    for (size_t i = 0; i < arrMove.size(); ++i) {
        const auto& [key, direction] = kDirections[i];
        arrMove[i] = Engine::Service<Engine::Input>().IsHeld(key);
        if (arrMove[i]) {
            // Held keys add up: W and D at a `value` of 5 move about 7.07 units a second, and
            // opposite keys cancel out.
            Object().SetPosition(Object().Position() + direction * value * Ez::TimeMod());
        }
    }
}

}  // namespace Kavo
