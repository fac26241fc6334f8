#pragma once

#include <string>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {

/// The values of "_SrcBlend" and "_DstBlend".
enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };

/// How one surface looks. It is a plain value: every renderer has its own, so a change shows
/// nowhere else.
class Material {
public:
    static constexpr int kShadersQueue = -1;
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    Material() = default;
    explicit Material(std::string_view shaderName) : shader(Shader::Find(shaderName)) {}
    /// Unlit, blended by its alpha and seen from both sides: for sprites, lines and particles.
    static Material ForEffects();

    /// "_Color" and "_MainTex" are always there, and so is every float that has been set.
    bool HasProperty(std::string_view name) const;
    /// 0 for one that was never set. The shader's uniform of that name gets it.
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value);

    /// A keyword that is on is defined in the shader. Blending follows the properties alone.
    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool on);

    /// Makes it see-through by nature, which "_Surface" = 1 tells, or solid.
    void SetTransparent(bool transparent);

    /// What the shader and the properties "_SrcBlend", "_DstBlend" and "_ZWrite" come to.
    struct Blending {
        BlendFactor source;
        BlendFactor destination;
        bool writesDepth;
        int queue;
    };
    Blending GetBlending() const;

    /// Nothing is drawn without one.
    Asset<Shader> shader;
    /// The property "_Color".
    Color color;
    /// The property "_MainTex", and how far it is shifted.
    Asset<Texture> texture;
    Vec2 textureOffset;
    bool doubleSided = false;
    /// Lower queues are drawn first.
    int renderQueue = kShadersQueue;

private:
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::string> keywords_;
};

/// A record changes only what it names, so a scene can retouch the material of a model.
template <>
struct Codec<Material> {
    static void Read(const Source& source, Material& material);
};

/// One record for all of a renderer's materials, or a list with one for each.
template <>
struct Codec<std::vector<Material>> {
    static void Read(const Source& source, std::vector<Material>& materials);
};

}  // namespace Engine
