#pragma once

#include <cstdint>

/// How many times the program has asked for heap memory through `new`, in any thread. C libraries
/// such as the graphics driver call malloc instead, and are not counted.
std::uint64_t Allocations();
