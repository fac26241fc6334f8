#pragma once

#include "engine/core/Callback.h"

namespace Utilities::MiscExtension {

/// Calls an action, if it is set.
template <class... Args>
void Raise(const Engine::Callback<void(Args...)>& action, std::type_identity_t<Args>... args) {
    action(args...);
}

}  // namespace Utilities::MiscExtension
