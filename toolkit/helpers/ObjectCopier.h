#pragma once

#include <stdexcept>

#include "engine/core/Codec.h"

/// Copies that share nothing with their source.
namespace Utilities::ObjectCopier {

/// A deep copy of what a file would keep of it. Throws `std::invalid_argument` for a type that
/// cannot be written.
template <class T>
T Clone([[maybe_unused]] const T& source) {
    if constexpr (requires { &Engine::Codec<T>::Write; }) {
        return Engine::DeepCopy(source);
    } else {
        throw std::invalid_argument("The type must be serializable. (Parameter 'source')");
    }
}

template <class T>
std::optional<T> Clone(const std::optional<T>& source) {
    return source ? std::optional(Clone(*source)) : std::nullopt;
}

}  // namespace Utilities::ObjectCopier
