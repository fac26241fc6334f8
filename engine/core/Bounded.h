#pragma once

#include <string>

#include "engine/core/Codec.h"

namespace Engine {

/// A number field that a file may set only within limits: for counts that are allocated or looped
/// over, and sizes that a library cannot take. Code uses it as the plain number.
template <class Number, int Least, int Most = 1'000'000>
struct Bounded {
    constexpr Bounded(Number number = Least) : value(number) {}
    constexpr operator Number() const { return value; }

    Number value;
};

template <class Number, int Least, int Most>
struct Codec<Bounded<Number, Least, Most>> {
    static void Read(const Source& source, Bounded<Number, Least, Most>& number) {
        number = ReadValue<Number>(source);
        if (number >= Least && number <= Most) return;
        source.Fail("expected a number from " + std::to_string(Least) + " to " +
                    std::to_string(Most));
    }
    static void Write(const Sink& sink, Number number) { WriteValue(sink, number); }
};

}  // namespace Engine
