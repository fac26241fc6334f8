/*
 * Parses the command line and runs it, turning the outcome into an exit code: 0 for success, 1 for
 * a failed run, 2 for a command line that was refused.
 */
#include <fmt/core.h>

#include "tests/autoplay/program/Runner.h"

using namespace Autoplay;

namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

}  // namespace

int main(int argc, char** argv) {
    Command command;
    try {
        command = Command::Parse({argv + 1, argv + argc});
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "velt-autoplay: {}\n\n{}", error.what(), Command::kUsage);
        return kBadUsage;
    }
    try {
        // Building the runner may throw too, so it stands inside the try.
        return Runner(command).Run() ? 0 : kFailure;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velt-autoplay: {}\n", error.what());
        return kFailure;
    }
}
