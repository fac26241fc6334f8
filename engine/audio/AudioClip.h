#pragma once

#include <memory>
#include <string>

namespace Engine {

/// An Ogg Vorbis file. It stays compressed in memory and is decoded as it plays.
struct AudioClip {
    /// Throws a `ContentError` that names the file when it is damaged.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    std::string bytes;
    double seconds = 0;
};

}  // namespace Engine
