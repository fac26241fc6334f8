/*
 * Sizes images within limits and rebinds skinned meshes by searching the new skeleton for bones of
 * the same name.
 */
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "framework/helpers/Ez.h"

namespace Kavo::Ez {

namespace {

// Searches depth first and returns the first match. An inactive child is skipped with its whole
// branch, but the starting object is not tested.
SceneObject* FindActiveNamesake(SceneObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        if (SceneObject* found = FindActiveNamesake(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void SetNativeSize(Engine::Image& img, float mX, float mY) {
    img.SetNativeSize();
    // Each side is cut by itself, so 300 x 100 under limits of 200 x 200 becomes 200 x 100.
    img.Rectangle().SetSize(glm::min(img.Rectangle().Size(), Vec2(mX, mY)));
}

void UpdateRootBone(Engine::SkinnedMeshRenderer& skinnedMeshRenderer, SceneObject& root) {
    skinnedMeshRenderer.rootBone = root;
    for (Ref<SceneObject>& bone : skinnedMeshRenderer.bones) {
        bone = bone ? FindActiveNamesake(root, bone->Name()) : nullptr;
    }
}

}  // namespace Kavo::Ez
