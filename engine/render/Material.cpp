/*
 * Keeps a material's named floats and keywords, works out its blending from them and its shader,
 * and reads materials from content. `SetTransparent` only writes floats, and `GetBlending` reads
 * them back when drawing asks, so a float set later can still change the outcome.
 */
#include "engine/render/Material.h"

namespace Engine {
namespace {

// A plain search through the list. `floats` is deduced, so const and mutable callers each get a
// fitting iterator.
auto FindFloat(auto& floats, std::string_view name) {
    return std::ranges::find_if(floats, [&](const auto& entry) { return entry.first == name; });
}

}  // namespace

Material Material::ForEffects() {
    Material material("Unlit");
    material.SetTransparent(true);
    material.doubleSided = true;
    return material;
}

bool Material::HasProperty(std::string_view name) const {
    return name == "_Color" || name == "_MainTex" || FindFloat(floats_, name) != floats_.end();
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = FindFloat(floats_, name);
    return found == floats_.end() ? fallback : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    const auto found = FindFloat(floats_, name);
    if (found == floats_.end()) {
        floats_.emplace_back(name, value);
    } else {
        found->second = value;
    }
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::count(keywords_, keyword) > 0;
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    // Erasing first keeps a keyword from being listed twice when it is turned on again.
    std::erase(keywords_, keyword);
    if (on) keywords_.emplace_back(keyword);
}

void Material::SetTransparent(bool transparent) {
    using enum BlendFactor;
    // See-through writes 1, 5, 10 and 0 in this order; solid writes 0, 1, 0 and 1.
    SetFloat("_Surface", transparent);
    SetFloat("_SrcBlend", static_cast<float>(transparent ? SourceAlpha : One));
    SetFloat("_DstBlend", static_cast<float>(transparent ? OneMinusSourceAlpha : Zero));
    SetFloat("_ZWrite", !transparent);
}

Material::Blending Material::GetBlending() const {
    using enum BlendFactor;
    const Shader::Blend blend = shader ? shader->Blending() : Shader::Blend::Material;
    // Holds for shaders that fix their own blending: the float properties are then ignored and no
    // depth is written.
    Blending blending{SourceAlpha, blend == Shader::Blend::Additive ? One : OneMinusSourceAlpha,
                      false, renderQueue};
    if (blend == Shader::Blend::Material) {
        // Floats that were never set fall back to 1, 0 and 1, which is a solid surface that writes
        // depth.
        blending.source = static_cast<BlendFactor>(RoundToInt(GetFloat("_SrcBlend", 1)));
        blending.destination = static_cast<BlendFactor>(RoundToInt(GetFloat("_DstBlend", 0)));
        blending.writesDepth = GetFloat("_ZWrite", 1) != 0;
    }
    // Only a material without a queue of its own gets one here: a destination of Zero gives 2000,
    // anything else 3000. This must follow the choice of the destination above.
    if (renderQueue == kShadersQueue) {
        blending.queue = blending.destination == Zero ? kOpaqueQueue : kTransparentQueue;
    }
    return blending;
}

void Codec<Material>::Read(const Source& source, Material& material) {
    source.AllowKeys({"shader", "color", "texture", "transparent", "doubleSided", "renderQueue",
                      "floats", "keywords"});
    const auto read = [&]<class Value>(std::string_view key, Value& value) {
        if (source.Has(key)) Codec<Value>::Read(source[key], value);
    };
    if (source.Has("shader")) {
        const std::string& name = source["shader"].Text();
        try {
            material.shader = Shader::Find(name);
        } catch (const ContentError& error) {
            // Fails again at the shader's entry, so that the error points to the place in the
            // content.
            source["shader"].Fail(error.what());
        }
    }
    read("color", material.color);
    read("texture", material.texture);
    read("doubleSided", material.doubleSided);
    read("renderQueue", material.renderQueue);
    // Comes before the floats, so that a record can be transparent and still set "_ZWrite" to 1.
    // The other way round, this would overwrite it.
    if (source.Has("transparent")) material.SetTransparent(source["transparent"].Bool());
    std::map<std::string, float> floats;
    read("floats", floats);
    for (const auto& [name, value] : floats) material.SetFloat(name, value);
    std::map<std::string, bool> keywords;
    read("keywords", keywords);
    for (const auto& [name, on] : keywords) material.SetKeyword(name, on);
}

void Codec<std::vector<Material>>::Read(const Source& source, std::vector<Material>& materials) {
    // The number of materials is fixed beforehand, and reading never changes it: a list of two for
    // three materials fails, while a single record is applied to all three.
    if (source.IsList() && source.Size() != materials.size()) {
        source.Fail("expected " + std::to_string(materials.size()) + " materials");
    }
    for (size_t i = 0; i < materials.size(); ++i) {
        Codec<Material>::Read(source.IsList() ? source.At(i) : source, materials[i]);
    }
}

}  // namespace Engine
