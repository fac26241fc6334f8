/*
 * Splits a fuzzer's input into a name and a text, and runs the game on temporary folders for it.
 * Files are written first, then Start builds the application over those folders, and only then can
 * Play step it. Errors gather in the log capture until a fuzzer takes them, and a finding aborts
 * the process.
 */
#include "tests/fuzz/Trial.h"

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"
#include "tests/support/TestClock.h"

using namespace Engine;

FuzzInput::FuzzInput(const std::uint8_t* data, size_t size) {
    const std::string bytes(data, data + size);
    name = bytes.substr(0, bytes.find('\n'));
    // Without a line break the whole input is the name and the text stays empty. "scene\n{}" gives
    // "scene" and "{}".
    if (name.size() < size) text = bytes.substr(name.size() + 1);
}

void Trial::WriteAsset(const std::string& path, std::string_view text) const {
    ReplaceFile(assetFolder_.Path() / path, text);
}

void Trial::WriteSave(std::string_view text) const {
    ReplaceFile(DataFolder() / "preferences.json", text);
}

void Trial::Start(std::unique_ptr<Platform> platform) {
    application_.emplace(Settings{.dataFolder = DataFolder(),
                                  .extraAssetFolders = {assetFolder_.Path()},
                                  .simulatedClock = TestClock()},
                         std::move(platform));
    // The registry is a service of the application, so the types can only be registered once that
    // exists.
    Velt::RegisterTypes(Service<TypeRegistry>());
}

// Needs Start to have run, as it uses the application and its services.
void Trial::Play() {
    Input& input = Service<Input>();
    const Vec2 middle = Service<Screen>().Size() / 2.0f;
    const auto step = [this](float seconds) { application_->Step(seconds); };
    step(0.02f);
    step(0.02f);
    input.SetGamepadStick({0.6f, 0.8f});
    input.PressFinger(0, middle);
    step(0.007f);
    input.MoveFinger(0, middle * 1.1f);
    step(0.1f);
    input.LiftFinger(0, middle * 1.1f);
    step(0.02f);
    step(0.3f);
    application_->SetFocus(false);
}

void ReportFinding(std::string_view problem) {
    fmt::print(stderr, "FINDING: {}\n", problem);
    std::abort();
}
