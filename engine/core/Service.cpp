/*
 * Keeps the one current application's services and ends them in the reverse of the order in which
 * they were made.
 */
#include "engine/core/Service.h"

#include <stdexcept>

#include "engine/core/Ref.h"

namespace Engine {
namespace {

Services* current = nullptr;

}  // namespace

Services::Services() {
    if (current) throw std::logic_error("only one application can run at a time");
    current = this;
}

Services::~Services() {
    while (!endings_.empty()) {
        const auto end = endings_.back();
        // Popped before it runs, because an ending may make another service, whose own ending this
        // loop must then find last.
        endings_.pop_back();
        end();
    }
    current = nullptr;
}

Services& Services::Current() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

void Services::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("the application has no " + NameOf(type));
}

}  // namespace Engine
