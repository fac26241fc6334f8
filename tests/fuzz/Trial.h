#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "tests/support/TemporaryFolder.h"

/// What a fuzzer is fed: a line that says where the text goes, and then the text.
struct FuzzInput {
    FuzzInput(const std::uint8_t* data, size_t size);

    /// True for one input in `count`, and always for the same ones: for work that is too slow to do
    /// for all.
    bool IsOneIn(size_t count) const { return std::hash<std::string>()(text) % count == 0; }

    std::string name;
    std::string text;
};

/// The game on folders of its own, for one input.
class Trial {
public:
    /// Writes a file that is found before the real asset of that path.
    void WriteAsset(const std::string& path, std::string_view text) const;
    void WriteSave(std::string_view text) const;
    const std::filesystem::path& DataFolder() const { return dataFolder_.Path(); }

    void Start(std::unique_ptr<Engine::Platform> platform = std::make_unique<Engine::Platform>());
    /// Runs frames of uneven length with the stick pushed and a finger dragging.
    void Play();
    std::vector<std::string> TakeErrors() { return log_.Take(Engine::Log::Level::Error); }

private:
    TemporaryFolder dataFolder_;
    TemporaryFolder assetFolder_;
    Engine::Log::Capture log_;
    std::optional<Engine::Application> application_;
};

/// Ends the process as a crash would, so that the input is kept.
[[noreturn]] void ReportFinding(std::string_view problem);
