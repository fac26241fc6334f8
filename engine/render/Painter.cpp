#include "engine/render/Painter.h"

#include <limits>

#include "engine/render/SeenThrough.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// More than the outline's shader swells a mesh by, as a part of half the view's height.
constexpr float kOutlineReach = 0.02f;

/// From here on, things are drawn back to front.
constexpr int kFirstSortedQueue = 2500;

constexpr float kShadowOpacity = 0.33f;
/// A shadow is gone when what casts it is this high.
constexpr float kShadowFadeHeight = 7;
/// How much wider a shadow gets for each unit of height.
constexpr float kShadowBlur = 0.05f;
/// The blot fades to its edge, so it has to reach past the box.
constexpr float kShadowSpread = 1.7f;
/// On the floor it reaches further, to show round the thing that stands on it.
constexpr float kContactSpread = 2.7f;
/// How far a shadow lies aside for each unit of height, under the lowest sun. Less than is true, so
/// that it stays by the feet and tells where a flier is.
constexpr float kShadowSlant = 0.3f;

GLenum ToGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        default: return GL_ONE;
    }
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

/// The view's own area needs none: the viewport bounds it.
void UseScissor(const std::optional<Rect>& pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels) return;
    const glm::ivec2 from(pixels->min);
    const glm::ivec2 size = glm::ivec2(pixels->max) - from;
    glScissor(from.x, from.y, size.x, size.y);
}

void SetBlending(const Material::Blending& blending) {
    Switch(GL_BLEND,
           blending.source != BlendFactor::One || blending.destination != BlendFactor::Zero);
    glBlendFuncSeparate(ToGl(blending.source), ToGl(blending.destination), GL_ZERO, GL_ONE);
    glDepthMask(blending.writesDepth);
}

Mesh::Part PartFrom(size_t first, const Geometry& geometry) {
    return {static_cast<std::uint32_t>(first),
            static_cast<std::uint32_t>(geometry.indices.size() - first)};
}

void Clear(Geometry& geometry) {
    geometry.vertices.clear();
    geometry.indices.clear();
}

}  // namespace

Painter::Painter(Graphics::Counts& counts, Batches batches) : counts_(counts), batches_(batches) {
    shadow_.renderQueue = kFirstSortedQueue;
    for (const char* name : {"Lit", "Unlit", "Additive", "Fill", "Ghost"}) {
        common_.push_back(Shader::Find(name));
    }
}

void Painter::Begin(const View& view, const Rect& pixels, const Light* light, bool withShadows,
                    std::span<const Rect> unseen) {
    pass_ = {pass_.number + 1, view, light ? light->GetLighting() : Lighting(), pixels.Size()};
    area_ = pixels;
    frustum_ = Frustum(view.worldToClip);
    unseen_ = unseen;
    shadowHeight_.reset();
    if (withShadows && light && light->castsShadows) shadowHeight_ = light->shadowHeight;
    items_.clear();
    turns_.clear();
    Clear(geometry_);
    Clear(shadows_);
}

void Painter::Add(const Renderer& renderer) {
    if (shadowHeight_ && renderer.shadows == ShadowMode::On) renderer.SubmitShadow(*this);
    adding_ = &renderer;
    addingBounds_ = renderer.WorldBounds();
    if (frustum_.Intersects(addingBounds_) && !IsUnseen(addingBounds_) && FindScissor(renderer)) {
        renderer.Submit(*this);
    }
}

// Software drawing would sort each of its triangles and test each of its pixels against the depth.
bool Painter::IsUnseen(const Bounds& bounds) const {
    if (unseen_.empty()) return false;
    const std::optional<Rect> footprint = Footprint(bounds.Corners(), pass_.view.worldToClip);
    if (!footprint) return false;
    const Vec2 reach(kOutlineReach * area_.Size().y / 2);
    const Rect pixels{ToPixels(footprint->min) - reach, ToPixels(footprint->max) + reach};
    return std::ranges::any_of(unseen_, [&](const Rect& unseen) {
        return unseen.Contains(pixels.min) && unseen.Contains(pixels.max);
    });
}

Vec2 Painter::ToPixels(const Vec2& at) const {
    return area_.min + (at + 1.0f) * 0.5f * area_.Size();
}

bool Painter::FindScissor(const Renderer& renderer) {
    addingScissor_.reset();
    const auto& live = Service<Graphics>().seenThrough;
    const auto through = std::ranges::find(live, &renderer.Object(),
                                           [](const SeenThrough* seen) { return &seen->Object(); });
    if (through == live.end()) return true;
    const std::optional<Rect> shown = (*through)->InView(pass_.view.worldToClip);
    if (!shown) return true;
    if (!(shown->Size().x > 0 && shown->Size().y > 0)) return false;
    // Every pixel that the outline touches, so that the edges of the openings are filled.
    addingScissor_ = Rect{glm::floor(ToPixels(shown->min)), glm::ceil(ToPixels(shown->max))};
    return true;
}

std::span<Mesh::Point> Painter::Scratch(std::span<const Mesh::Point> points) {
    scratch_.assign(points.begin(), points.end());
    return scratch_;
}

void Painter::AddMesh(const Mesh& mesh, const Mat4& toWorld, const MeshBuffers* deformed) {
    if (!deformed && !mesh.buffers) mesh.buffers = std::make_shared<MeshBuffers>(mesh);
    const MeshBuffers* buffers = deformed ? deformed : mesh.buffers.get();
    for (size_t i = 0; i < std::min(mesh.parts.size(), adding_->materials.size()); ++i) {
        const Material& material = adding_->materials[i];
        Item item{&material, buffers, mesh.parts[i], toWorld, mesh.bounds};
        item.scissor = addingScissor_;
        // Beams and glows have no edge to draw round.
        const bool isLight = material.GetBlending().destination == BlendFactor::One;
        if (adding_->Object().layer == Renderer::kOutlinedLayer && !isLight) {
            item.hull = deformed ? deformed : &mesh.buffers->Welded(mesh);
        }
        Enqueue(item, adding_->sortingOrder, addingBounds_);
    }
}

void Painter::AddGeometry(const DynamicRenderer& renderer) {
    if (renderer.materials.empty()) return;
    const size_t first = geometry_.indices.size();
    renderer.Build(geometry_, pass_.view);
    Item item{&renderer.materials.front(), &geometryBuffers_, PartFrom(first, geometry_)};
    item.scissor = addingScissor_;
    Enqueue(item, renderer.sortingOrder, addingBounds_);
}

void Painter::AddShadow(const Bounds& box, const Mat4& toWorld) {
    const Vec3 sun = Normalized(pass_.lighting.direction);
    const Vec2 slant = Vec2(sun.x, sun.z) * kShadowSlant;
    const auto onFloor = [&](const Vec3& v) { return Vec2(v.x, v.z) + slant * v.y; };

    const Vec3 center = toWorld * Vec4(box.Center(), 1);
    if (center.y < 0 || center.y > kShadowFadeHeight) return;
    // The egg's three axes, laid on the floor, add up to an ellipse with these moments.
    const float spread = Lerp(kContactSpread, kShadowSpread, center.y / 2);
    float xx = 0, xz = 0, zz = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec2 axis = onFloor(Vec3(toWorld[i]) * (box.Size()[i] / 2 * spread));
        xx += axis.x * axis.x;
        xz += axis.x * axis.y;
        zz += axis.y * axis.y;
    }
    const float sharpArea = xx * zz - xz * xz;
    if (!(sharpArea > 0)) return;
    const float blur = center.y * kShadowBlur;
    xx += blur * blur;
    zz += blur * blur;
    const float area = xx * zz - xz * xz;
    const float nearness = 1 - center.y / kShadowFadeHeight;
    const float opacity = kShadowOpacity * nearness * nearness * std::sqrt(sharpArea / area);

    const Vec2 at = onFloor(center);
    shadows_.AddQuad({at.x, *shadowHeight_, at.y}, Vec3(xx, 0, xz) / std::sqrt(xx),
                     {0, 0, std::sqrt(area / xx)}, kWhite.WithAlpha(opacity));
}

void Painter::Enqueue(Item item, int sortingOrder, const Bounds& bounds) {
    if (item.part.count == 0 || !item.material->shader) return;
    item.blending = item.material->GetBlending();
    const View& view = pass_.view;
    // Solid things go by their nearest point, so that what hides others is mostly filled before
    // what it hides, whose pixels then fail the depth test.
    const float distance =
        item.blending.queue < kFirstSortedQueue
            ? glm::distance(bounds.ClosestPoint(view.position), view.position)
            : glm::dot(view.position - bounds.Center(), -view.Towards(bounds.Center()));
    if (std::isnan(distance)) return;
    turns_.push_back({item.blending.queue, sortingOrder, distance, items_.size()});
    items_.push_back(item);
}

void Painter::Finish() {
    Enqueue({&shadow_, &shadowBuffers_, PartFrom(0, shadows_)}, 0, {});
    if (!shadows_.indices.empty()) shadowBuffers_.Fill(shadows_);
    if (!geometry_.indices.empty()) geometryBuffers_.Fill(geometry_);
    std::ranges::sort(turns_);
    textures_.clear();
    for (const Item& item : items_) {
        const Texture* texture = item.material->texture.get();
        if (texture && !texture->IsUploaded()) textures_.push_back(texture);
    }
    if (!textures_.empty()) Texture::UploadAll(textures_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glActiveTexture(GL_TEXTURE0);
    int batch = std::numeric_limits<int>::max();
    if (batches_.parts > 1) {
        int triangles = 0;
        for (const Item& item : items_) triangles += static_cast<int>(item.part.count / 3);
        batch = std::max(batches_.least, triangles / batches_.parts + 1);
    }
    int unsent = 0;
    std::optional<Rect> scissor;
    for (const Turn& turn : turns_) {
        const Item& item = items_[turn.item];
        if (unsent >= batch) {
            glFlush();
            unsent = 0;
        }
        unsent += static_cast<int>(item.part.count / 3);
        SetBlending(item.blending);
        Switch(GL_STENCIL_TEST, item.hull != nullptr);
        Switch(GL_CULL_FACE, !item.material->doubleSided && !item.material->shader->IsTwoSided());
        if (item.scissor != scissor) {
            scissor = item.scissor;
            UseScissor(scissor);
        }
        Draw(item, *item.material, *item.buffers);
    }
    if (scissor) UseScissor({});
    DrawOutlines();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

// An outline is a swollen copy, drawn wherever the thing itself has not marked the stencil.
void Painter::DrawOutlines() {
    SetBlending(outline_.GetBlending());
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (const Item& item : items_) {
        if (item.hull) Draw(item, outline_, *item.hull);
    }
    glDisable(GL_STENCIL_TEST);
}

void Painter::Draw(const Item& item, const Material& material, const MeshBuffers& buffers) {
    ShaderProgram* program = material.shader->Program(material);
    if (!program) return;
    program->Use(pass_, material, item.toWorld, item.shape);
    if (material.texture) material.texture->Bind();
    glFrontFace(glm::determinant(glm::mat3(item.toWorld)) < 0 ? GL_CW : GL_CCW);
    buffers.Draw(item.part);
    ++counts_.draws;
    counts_.triangles += static_cast<int>(item.part.count / 3);
}

void Painter::Show(const Gl::Texture& picture, float saturation) {
    Clear(geometry_);
    geometry_.AddQuad({}, kRight, kUp, kWhite);
    geometryBuffers_.Fill(geometry_);
    grade_.SetFloat("_Saturation", saturation);
    SetBlending(grade_.GetBlending());
    picture.Bind();
    Draw({&grade_, &geometryBuffers_, PartFrom(0, geometry_)}, grade_, geometryBuffers_);
    glBindVertexArray(0);
}

}  // namespace Engine
