#include "tests/support/Variable.h"

#include <cstdlib>
#include <ctime>

Variable::Variable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    Set(value);
}

Variable::~Variable() {
    Set(before_);
}

void Variable::Set(const std::optional<std::string>& value) const {
    value ? setenv(name_, value->c_str(), 1) : unsetenv(name_);
    // The time zone is read once, and again only when asked.
    tzset();
}
