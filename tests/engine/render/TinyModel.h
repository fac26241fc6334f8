#pragma once

#include <string>
#include <string_view>

/// A binary glTF file. In game space "Quad" is white, unlit, faces -z and reaches from (-1, 0) to
/// (1, 2). Its top edge follows the bone "Tip", and its blend shape lifts that edge by 1. "Plain"
/// is the same without either, and inactive. The clip "Wave" moves "Tip" and the blend shape.
/// `changes` is a JSON record from JSON pointers to the values that they get.
std::string TinyModel(std::string_view changes = "{}");
