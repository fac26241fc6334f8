#include "toolkit/saving/KeyValue.h"

#include "engine/core/Codec.h"
#include "engine/core/Strings.h"
#include "toolkit/saving/ValueText.h"

namespace Utilities {

void KeyValue::Describe(Engine::TypeBuilder<KeyValue>& type) {
    type.Field("k", &KeyValue::k).Field("v", &KeyValue::v);
}

std::vector<int> KeyValue::KeyParts() const {
    std::vector<int> parts;
    for (const std::string& text : Engine::Strings::Split(k, '.')) {
        const std::optional<int> part = ValueText::Read<int>(text);
        if (!part) throw std::invalid_argument("the key \"" + k + "\" is not made of numbers");
        parts.push_back(*part);
    }
    return parts;
}

int KeyValue::CompareTo(const KeyValue& other) const {
    const std::vector<int> mine = KeyParts();
    const std::vector<int> theirs = other.KeyParts();
    const auto [a, b] = std::ranges::mismatch(mine, theirs);
    if (a == mine.end() || b == theirs.end()) return 0;
    return *a < *b ? -1 : 1;
}

}  // namespace Utilities
