#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/render/ShaderProgram.h"

namespace Engine {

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
    Log::Guard(nullptr, [&] {
        program = std::make_unique<ShaderProgram>(
            fmt::format("{}{}\n#line 1\n{}", textured ? "#define TEXTURED\n" : "",
                        Service<Assets>().Read("shaders/Common.glsl"), source_),
            path_);
    });
    broken_ = !program;
    return program.get();
}

}  // namespace Engine
