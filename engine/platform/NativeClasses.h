#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Engine {

/// A class of the host system, whose static methods are found by name and signature.
class NativeClass {
public:
    /// An argument or a result. The empty one is also how the application itself is passed.
    using Value = std::variant<std::monostate, bool, std::int64_t, std::string>;
    using Method = std::function<Value(const Value& argument)>;

    void Define(std::string name, std::string signature, Method method) {
        methods_[{std::move(name), std::move(signature)}] = std::move(method);
    }
    /// Throws `std::out_of_range` when there is none.
    const Method& Find(const std::string& name, const std::string& signature) const;

private:
    std::map<std::pair<std::string, std::string>, Method> methods_;
};

/// The classes that the host system offers: `Service<NativeClasses>()`. A desktop has the one
/// helper class that a phone's package would bring along, answered from the operating system.
struct NativeClasses {
    NativeClasses();

    /// Null when there is none.
    const NativeClass* Find(std::string_view name) const;

    std::map<std::string, NativeClass, std::less<>> classes;
};

}  // namespace Engine
