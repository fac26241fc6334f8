/*
 * Logs a fatal problem and raises a flag in a shared service, which stays up for later calls to
 * `Happened`.
 */
#include "engine/core/Fatal.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace Engine::Fatal {
namespace {

struct State {
    bool happened = false;
};

}  // namespace

void Report(const std::string& problem) {
    Log::Error("{}", problem);
    Service<State>().happened = true;
}

bool Happened() {
    return Service<State>().happened;
}

}  // namespace Engine::Fatal
