/*
 * Runs the whole switch, the dereference of the target included, inside the log's guard.
 */
#include "toolkit/helpers/ComponentExtension.h"

#include "engine/core/Log.h"

namespace Utilities::ComponentExtension {

void SetActive(const Ref<Engine::Component>& target, bool value) {
    Engine::Log::Guard(nullptr, [&] { target->Object().SetActive(value); });
}

}  // namespace Utilities::ComponentExtension
