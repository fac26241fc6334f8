#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Type.h"

namespace Utilities {

/// A text that may be absent, which is not the same as empty.
using OptionalText = std::optional<std::string>;

/// One stored pair.
struct KeyValue {
    static void Describe(Engine::TypeBuilder<KeyValue>& type);

    /// The numbers of a dotted key. Throws `std::invalid_argument` for any other key.
    std::vector<int> KeyParts() const;
    /// By the first part that differs. A key equals all that begin with it, so this is no order
    /// to sort by.
    int CompareTo(const KeyValue& other) const;

    std::string k;
    OptionalText v;
};

}  // namespace Utilities
