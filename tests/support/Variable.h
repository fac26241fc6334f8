#pragma once

#include <optional>
#include <string>

/// Sets a variable of the environment, or unsets it, while this exists.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value);
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable();

private:
    void Set(const std::optional<std::string>& value) const;

    const char* name_;
    std::optional<std::string> before_;
};
