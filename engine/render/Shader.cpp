#include "engine/render/Shader.h"

#include <fmt/core.h>

#include "engine/core/Fatal.h"
#include "engine/render/ShaderProgram.h"

namespace Engine {
namespace {

constexpr const char* kCommonPath = "shaders/Common.glsl";

}  // namespace

Asset<Shader> Shader::Find(std::string_view name) {
    return LoadAsset<Shader>(fmt::format("shaders/{}.glsl", name));
}

std::shared_ptr<Shader> Shader::Load(const std::string& path) {
    return std::make_shared<Shader>(path, Service<Assets>().Read(path));
}

Shader::Shader(std::string path, std::string source)
    : path_(std::move(path)),
      name_(std::filesystem::path(path_).stem()),
      source_(std::move(source)) {
    const auto asks = [&](const char* pragma) { return source_.find(pragma) != std::string::npos; };
    if (asks("#pragma blend_alpha")) blend_ = Blend::Alpha;
    if (asks("#pragma blend_additive")) blend_ = Blend::Additive;
    twoSided_ = asks("#pragma two_sided");
}

Shader::~Shader() = default;

ShaderProgram* Shader::Program(bool textured) const {
    std::unique_ptr<ShaderProgram>& program = programs_[textured];
    if (program || broken_) return program.get();
    try {
        program = std::make_unique<ShaderProgram>(
            fmt::format("{}{}\n#line 1\n{}", textured ? "#define TEXTURED\n" : "",
                        Service<Assets>().Read(kCommonPath), source_),
            fmt::format("{} (or {}, which comes before it)", path_, kCommonPath));
    } catch (const std::runtime_error& error) {
        broken_ = true;
        // A fault in the common part breaks every shader, and is said once.
        if (!Fatal::Happened()) Fatal::Report(error.what());
    }
    return program.get();
}

}  // namespace Engine
