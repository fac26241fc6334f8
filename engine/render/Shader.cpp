/*
 * Reads a shader's settings from its text and compiles a program for each combination of texture
 * and keywords at its first use. A material's combination becomes a bit mask, which is both the
 * key of the program cache and the source of the #define lines put before the code. One failure
 * stops all further compiling for this shader, while variants that were already compiled go on
 * working.
 */
#include "engine/render/Shader.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/core/Fatal.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProgram.h"

namespace Engine {
namespace {

constexpr const char* kCommonPath = "shaders/Common.glsl";
// With the texture's bit, this many keywords take 33 of the 64 bits in a Variant.
constexpr size_t kMostKeywords = 32;

/// The names in "#ifdef _NAME".
std::vector<std::string> KeywordsIn(const std::string& source) {
    // A name asked about twice is listed twice. Its two bits are set together, so it makes no more
    // variants.
    std::vector<std::string> keywords;
    std::istringstream words(source);
    for (std::string before, word; words >> word; before = word) {
        if (before == "#ifdef" && word.starts_with('_')) keywords.push_back(word);
    }
    return keywords;
}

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
    // Tested last, so additive wins when a source asks for both.
    if (asks("#pragma blend_additive")) blend_ = Blend::Additive;
    twoSided_ = asks("#pragma two_sided");
    keywords_ = KeywordsIn(Service<Assets>().Read(kCommonPath) + "\n" + source_);
    if (keywords_.size() > kMostKeywords) throw ContentError(path_ + ": too many keywords");
}

Shader::~Shader() = default;

Shader::Variant Shader::VariantFor(const Material& material) const {
    // Bit 0 is the texture and keyword i is bit i + 1. A texture and only the second keyword give
    // 1 | 2 << 1, which is 5.
    Variant variant = material.texture != nullptr;
    for (size_t i = 0; i < keywords_.size(); ++i) {
        if (material.HasKeyword(keywords_[i])) variant |= Variant{2} << i;
    }
    return variant;
}

std::string Shader::Definitions(Variant variant) const {
    std::string text = variant & 1 ? "#define TEXTURED\n" : "";
    for (size_t i = 0; i < keywords_.size(); ++i) {
        if (variant & Variant{2} << i) text += "#define " + keywords_[i] + "\n";
    }
    return text;
}

ShaderProgram* Shader::Program(const Material& material) const {
    const Variant variant = VariantFor(material);
    // The lookup adds a null entry for a new variant, and a failed compilation leaves it null.
    std::unique_ptr<ShaderProgram>& program = programs_[variant];
    if (program || broken_) return program.get();
    try {
        // The #line makes the compiler count from the start of this shader's own source, not from
        // the definitions and common part before it.
        program = std::make_unique<ShaderProgram>(
            fmt::format("{}{}\n#line 1\n{}", Definitions(variant),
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
