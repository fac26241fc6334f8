#pragma once

#include "engine/core/Codec.h"
#include "toolkit/attributes/AttributeList.h"
#include "toolkit/attributes/AttributeParse.h"

namespace Utilities::Pattern::Data {

/// Rows of stats as they are read from a table. They are valued without overrides.
template <std::derived_from<AttributeParse> T>
class AttributesCollection : public AttributeList<T, &AttributeParse::id, &AttributeParse::value> {
    using List = AttributeList<T, &AttributeParse::id, &AttributeParse::value>;

public:
    using List::GetAttValue;

    static void Describe(Engine::TypeBuilder<AttributesCollection>& type) {
        type.Field("Attributes", &List::Attributes);
    }

    /// Null when there is none.
    const T* GetAtt(int id) const { return this->Find(id); }
    float GetAttValue(int id, float fallback) const {
        const T* found = GetAtt(id);
        return found ? found->value : fallback;
    }
};

}  // namespace Utilities::Pattern::Data
