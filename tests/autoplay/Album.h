#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace Autoplay {

/// Takes a picture of each thing that the player does in each scene, the first time that it lasts.
class Album {
public:
    /// A moment that lasts this long is sure of its picture.
    static constexpr float kSecondsToStay = 1.6f;

    /// With no folder it takes none.
    explicit Album(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Call before each frame. It writes the picture when one is due, and says whether the frame
    /// has to be drawn.
    bool Watch(std::string_view doing);
    /// Keeps the picture last drawn, under a name of its own.
    void Keep(std::string_view name) const;

private:
    std::filesystem::path folder_;
    std::set<std::string> taken_;
    std::string moment_;
    double since_ = 0;
};

}  // namespace Autoplay
