/*
 * Brings a number into its normal form: as much as fits stays in the readable part, and the rest
 * becomes a power that is 0 or more.
 */
#include "toolkit/numbers/BigNumberAlpha.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Utilities {

void BigNumberAlpha::ConvertMaximum() {
    if (!std::isfinite(readableValue)) throw std::invalid_argument("a big number must be finite");
    // Zero never grows, so it would be multiplied once for each unit of the power.
    if (readableValue == 0) pow = 0;

    // 5e13 with power 0 becomes 5e11 with power 2.
    for (; std::abs(readableValue) > MAX_READ_VALUE; ++pow) {
        if (pow == std::numeric_limits<int>::max()) {
            throw std::overflow_error("the power of a big number is too high");
        }
        readableValue /= 10;
    }
    // The other way round, 5 with power 3 becomes 5000 with power 0.
    for (; std::abs(readableValue) < MAX_READ_VALUE / 10 && pow > 0; --pow) readableValue *= 10;
    // A power below 0 goes wholly into the readable part: 1234 with power -2 becomes 12.34.
    if (pow < 0) {
        readableValue *= static_cast<float>(std::pow(10.0, pow));
        pow = 0;
    }

    const double size = std::abs(readableValue);
    // 1234 gives 4, and 0.05 would give -1 but is raised to 0. Zero has no logarithm, so it is set
    // to 1.
    valueLength = size == 0 ? 1 : std::max(static_cast<int>(std::floor(std::log10(size))) + 1, 0);
}

}  // namespace Utilities
