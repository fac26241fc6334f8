/*
 * Builds the exception for a bad template index, outside the header's templates.
 */
#include "framework/pools/ListPool.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Kavo::ListPool {

void ThrowNoTemplate(int index, size_t poolSize) {
    throw std::out_of_range(fmt::format("a pool of {} has no template {}", poolSize, index));
}

}  // namespace Kavo::ListPool
