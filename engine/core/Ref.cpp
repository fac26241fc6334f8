/*
 * Turns runtime type information into readable names for labels and errors.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

namespace Engine {

std::string Tracked::Label() const {
    return NameOf(typeid(*this));
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = NameOf(pointerType);
    // Drops the trailing asterisk of the pointer type's name.
    name.pop_back();
    throw std::logic_error("the " + name + " is not set or has been destroyed");
}

std::string NameOf(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`; on failure it returns null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

}  // namespace Engine
