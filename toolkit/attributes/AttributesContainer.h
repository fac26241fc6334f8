/*
 * Holds stats in the order in which they are added and looks them up by id or by position. The
 * lookups lead to the list's own elements, not to copies.
 */
#pragma once

#include "toolkit/attributes/AttributeList.h"
#include "toolkit/attributes/BaseAttribute.h"

namespace Utilities::Pattern::Data {

/// Stats that are put together in code.
template <std::derived_from<BaseAttribute> T>
class AttributesContainer : public AttributeList<T, &BaseAttribute::id, &BaseAttribute::value> {
public:
    int Count() const { return static_cast<int>(this->Attributes.size()); }
    void Add(T stat) { this->Attributes.push_back(std::move(stat)); }
    void Add(const std::vector<T>& stats) {
        for (const T& stat : stats) Add(stat);
    }

    /// Both give null when there is none.
    const T* GetAttById(int id) const { return this->Find(id); }
    // With three stats, indices 0 to 2 give an element, while -1 and 3 give null.
    const T* GetAttByIndex(int index) const {
        return index >= 0 && index < Count() ? &this->Attributes[index] : nullptr;
    }

private:
    using AttributeList<T, &BaseAttribute::id, &BaseAttribute::value>::Attributes;
};

}  // namespace Utilities::Pattern::Data
