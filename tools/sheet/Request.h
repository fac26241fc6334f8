#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What the command line asks for: one picture for each model, pose and angle.
struct Request {
    static const char* const kUsage;

    struct Pose {
        /// Empty for the model at rest.
        std::string clip;
        float seconds = 0;
    };

    /// Throws `std::invalid_argument`.
    static Request Parse(std::span<char* const> arguments);

    std::string output;
    std::vector<std::string> models;
    std::vector<Pose> poses{Pose{}};
    std::vector<float> angles{25};
    float pitch = 12;
    float zoom = 1;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::string focus;
    std::string room;
    std::optional<Vec3> eye;
    std::string shader;
    std::vector<std::pair<std::string, float>> floats;
    bool outlined = false;
    int width = 400;
    int height = 400;
    int columns = 4;
};
