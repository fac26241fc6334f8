#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace Engine {

class Material;
class ShaderProgram;

/// A way to paint a surface: a file of assets/shaders. See docs/rendering.md.
class Shader {
public:
    /// `Material` leaves it to the material's properties.
    enum class Blend { Material, Alpha, Additive };

    /// By name, such as "Lit". Throws a `ContentError` when there is none.
    static Asset<Shader> Find(std::string_view name);
    static std::shared_ptr<Shader> Load(const std::string& path);

    Shader(std::string path, std::string source);
    ~Shader();

    const std::string& Name() const { return name_; }
    Blend Blending() const { return blend_; }
    /// Whether it paints back faces whatever the material says.
    bool IsTwoSided() const { return twoSided_; }
    /// The variant for a material's texture and keywords.
    /// It is compiled at its first use; when that fails, it is logged once and null.
    ShaderProgram* Program(const Material& material) const;

private:
    /// A bit for the texture, and one for each keyword.
    using Variant = std::uint64_t;

    Variant VariantFor(const Material& material) const;
    std::string Definitions(Variant variant) const;

    std::string path_;
    std::string name_;
    std::string source_;
    Blend blend_ = Blend::Material;
    bool twoSided_ = false;
    /// Those that it or the common part asks about. No other makes a variant.
    std::vector<std::string> keywords_;
    mutable std::map<Variant, std::unique_ptr<ShaderProgram>> programs_;
    mutable bool broken_ = false;
};

}  // namespace Engine
