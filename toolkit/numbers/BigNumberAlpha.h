#pragma once

namespace Utilities {

/// A number of any size: `readableValue` times ten to the `pow`. Only what does not fit into the
/// twelve digits of the readable part is moved into the power.
class BigNumberAlpha {
public:
    static constexpr int MAX_READ_LENGTH = 12;
    static constexpr float MAX_READ_VALUE = 999999999999.0f;

    explicit BigNumberAlpha(float pValue) : BigNumberAlpha(pValue, 0) {}
    BigNumberAlpha(float pValue, int pPow) : readableValue(pValue), pow(pPow) { ConvertMaximum(); }

    /// Brings it into its normal form. Throws `std::invalid_argument` for a value that is not
    /// finite, and `std::overflow_error` for a power that does not fit.
    void ConvertMaximum();

    float readableValue;
    int pow;
    /// The digits of the readable part before its point.
    int valueLength = 0;
};

namespace BigNumberAlphaExtension {

inline BigNumberAlpha ToBigNumber(float pNumber) {
    return BigNumberAlpha(pNumber);
}

}  // namespace BigNumberAlphaExtension
}  // namespace Utilities

using Utilities::BigNumberAlpha;
namespace BigNumberAlphaExtension = Utilities::BigNumberAlphaExtension;
