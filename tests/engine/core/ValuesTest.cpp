/*
 * Checks the engine's value-like helpers without running frames: JSON and binary encoding of
 * described types, rotations and ray crossings, and seeded random numbers. Record is the sample
 * for the codec tests; it names its fields in Describe and contains itself through parts, so
 * nesting is covered as well.
 */
#include <bit>
#include <set>

#include "engine/core/Codec.h"
#include "engine/core/Random.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

struct Record {
    static void Describe(TypeBuilder<Record>& type) {
        // The order of these calls is the order of the keys in the JSON, which is why "parts"
        // comes last and not first as it would alphabetically.
        type.Field("z", &Record::z).Field("ratio", &Record::ratio).Field("parts", &Record::parts);
    }
    bool operator==(const Record&) const = default;

    int z = 1;
    float ratio = 0.0005f;
    std::vector<Record> parts{};
};

TEST(Records, JsonIsCompactOrderedAndLenientAboutKeysOnly) {
    EXPECT_EQ(ToJson(Record{.parts = {{2, 0.03f}}}),
              R"({"z":1,"ratio":0.0005,"parts":[{"z":2,"ratio":0.03,"parts":[]}]})");
    // The unknown key "later" is skipped, and the fields that are not mentioned keep their
    // defaults.
    EXPECT_EQ(FromJson<Record>(R"({"z": 5, "later": true})"), Record{.z = 5});
    // In turn: no input, an array for a record, a fraction for an int, an int above 2147483647, a
    // float above about 3.4e38, a second value after the first, and bytes after a NUL. That one
    // needs the explicit length 4, or the string would end at the NUL and be a valid "{}". The
    // last must fail by exception instead of exhausting the stack.
    for (const std::string& bad :
         {std::string(), std::string("[]"), std::string(R"({"z": 1.5})"),
          std::string(R"({"z": 3000000000})"), std::string(R"({"ratio": 1e39})"),
          std::string("{} {}"), std::string("{}\0x", 4), std::string(100'000, '[')}) {
        EXPECT_THROW(FromJson<Record>(bad), ContentError) << bad.substr(0, 20);
    }
}

TEST(Records, EveryFloatComesBackBitForBit) {
    std::vector<float> floats{7.038531e-26f, std::numeric_limits<float>::max()};
    // Walks the positive finite bit patterns from the smallest subnormal up to just below
    // infinity, about twenty thousand samples. NaN is never reached, so == can compare the
    // vectors.
    for (std::uint32_t bits = 1; bits < 0x7F800000; bits += 104'729) {
        floats.push_back(std::bit_cast<float>(bits));
    }
    EXPECT_TRUE(FromJson<std::vector<float>>(ToJson(floats)) == floats);
}

TEST(Records, BinaryRoundTripsAndNoCutOrHugeLengthIsTrusted) {
    const Record record{.z = -4, .parts = {{}, {9}}};
    const std::string bytes = ToBinary(record);
    EXPECT_EQ(FromBinary<Record>(bytes), record);
    EXPECT_EQ(DeepCopy(record), record);
    // Cuts the encoding at each length short of the whole; none of these prefixes may pass as a
    // smaller record.
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(FromBinary<Record>(bytes.substr(0, size)), ContentError);
    }
    EXPECT_THROW(FromBinary<Record>("\x9B\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF"), ContentError);
}

TEST(Space, IsLeftHandedWithPitchLookingDown) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsNear(kUp));
    // Fixes the order roll, pitch, yaw: roll takes right to up, pitch takes up to forward, yaw
    // takes forward back to right.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
    EXPECT_FLOAT_EQ(Heading(-kRight), -90);
    EXPECT_THAT(ToEuler(FromEuler({-30, 200, 10})), IsNear(Vec3(330, 200, 10), 0.01f));
    // At pitch 90 yaw and roll turn about the same axis, so the split between them is a
    // convention: all of it goes to yaw.
    EXPECT_THAT(ToEuler(FromEuler({90, 40, 0})), IsNear(Vec3(90, 40, 0), 0.1f));
    EXPECT_THAT(ToEuler(LookRotation({1, -1, 0})), IsNear(Vec3(45, 90, 0), 0.01f));
    for (const Vec3& straight : {kUp, -kUp}) {
        EXPECT_THAT(LookRotation(straight) * kForward, IsNear(straight));
        EXPECT_THAT(LookRotation(straight) * kRight, IsNear(kRight));
    }
}

TEST(Space, ARayCrossesABoxWhereItEntersAndLeavesIt) {
    const Bounds box{{-1, -1, -1}, {1, 1, 1}};
    // The results are multiples of the direction as given, not distances: -3 + 1 * 2 = -1 and -3 +
    // 2 * 2 = 1.
    EXPECT_THAT(Crossing({{-3, 0, 0}, {2, 0, 0}}, box), IsNear(Vec2(1, 2)));
    // Starting inside, it entered behind its origin.
    EXPECT_THAT(Crossing({{0, 0, 0}, {0, 0, 1}}, box), IsNear(Vec2(-1, 1)));
    // A miss is a span whose start exceeds its end. The second ray is within x from 2 to 4 but
    // within y only until 1/3.
    for (const Ray& miss : {Ray{{-3, 2, 0}, {1, 0, 0}}, Ray{{-3, 0, 0}, {1, 3, 0}}}) {
        const Vec2 span = Crossing(miss, box);
        EXPECT_GT(span.x, span.y);
    }
}

TEST(RandomNumbers, FollowTheSeedAndLeaveOutTheUpperInteger) {
    RandomSource first(5);
    RandomSource same(5);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int number = first.Range(-1, 3);
        EXPECT_EQ(same.Range(-1, 3), number);
        seen.insert(number);
    }
    // The set is sorted, so this shows at once that 3 never came and that the four other values
    // all did.
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_NE(RandomSource(5).Range(0.0f, 1.0f), RandomSource(6).Range(0.0f, 1.0f));
}

}  // namespace
