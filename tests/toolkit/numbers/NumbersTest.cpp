/*
 * Checks number formatting, rounding and random helpers at the edges of their ranges. The random
 * tests use either wide tolerances or inputs whose outcome is practically certain, so they don't
 * depend on a seed.
 */
#include <numeric>

#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/numbers/BigNumberAlpha.h"
#include "toolkit/numbers/MathHelper.h"
#include "toolkit/numbers/Randomize.h"

using namespace Utilities;

namespace {

using Numbers = ToolkitTest;

TEST_F(Numbers, ABigNumberKeepsTwelveDigitsReadable) {
    // At most twelve digits stay in the readable value and the rest goes to the power: -1.5e15
    // becomes -1.5e11 with power 4.
    const struct {
        BigNumberAlpha number;
        float readable;
        int pow;
        int length;
    } cases[] = {
        {BigNumberAlpha(-1.5e15f), -1.5e11f, 4, 12},
        {{5, 3}, 5000, 0, 4},
        {{2, -2}, 0.02f, 0, 0},
        {{0, INT32_MAX}, 0, 0, 1},
        {{2, INT32_MAX}, 2e11f, INT32_MAX - 11, 12},
        {{2, INT32_MIN}, 0, 0, 1},
    };
    for (const auto& [number, readable, pow, length] : cases) {
        EXPECT_FLOAT_EQ(number.readableValue, readable);
        EXPECT_EQ(number.pow, pow);
        EXPECT_EQ(number.valueLength, length);
    }
    EXPECT_THROW(BigNumberAlpha(INFINITY, 0), std::invalid_argument);
    // 1e20 has nine digits too many, and adding 9 to the largest power would overflow.
    EXPECT_THROW(BigNumberAlpha(1e20f, INT32_MAX), std::overflow_error);
}

TEST_F(Numbers, RoundsHalvesToEvenAndWritesBits) {
    using namespace MathExtension;
    // 0.125 and -0.375 are exact halves in binary, so 12.5 goes to 12 and -37.5 to -38.
    EXPECT_EQ(Round({2.345f, 0.125f, -0.375f}, 2), Vec3(2.34f, 0.12f, -0.38f));
    EXPECT_EQ(ToBinary(5, 8), " 00000101");
    EXPECT_EQ(ToBinary(INT32_MIN + 258, 32), "10000000 00000000 00000001 00000010");
    EXPECT_EQ(ToPositiveAngle({-370, -360, 400}), Vec3(350, 0, 400));
    // Adding 360 to a float this large changes nothing, so a loop that did so until the angle was
    // positive would never end.
    EXPECT_GE(ToPositiveAngle(-1e30f), 0);
}

TEST_F(Numbers, ChancesFollowTheirWeights) {
    std::array<int, 3> drawn{};
    for (int i = 0; i < 4000; ++i) {
        ++drawn.at(Randomize::GetRandomIndexOfChances(std::array{1, 0, 3}));
    }
    // Weights 1, 0 and 3 give the first index a quarter of 4000 draws. The standard deviation is
    // about 27, so 100 leaves ample room.
    EXPECT_NEAR(drawn[0], 1000, 100);
    EXPECT_EQ(drawn[1], 0);
    EXPECT_EQ(Randomize::GetRandomIndexOfChances(std::array{0.0f, 0.0f}), 0);
}

TEST_F(Numbers, TwoShufflesInOneFrameDiffer) {
    std::vector<int> first(50);
    std::iota(first.begin(), first.end(), 0);
    std::vector<int> second = first;
    RandomExtension::Shuffle(first);
    RandomExtension::Shuffle(second);
    EXPECT_NE(first, second);
}

}  // namespace
