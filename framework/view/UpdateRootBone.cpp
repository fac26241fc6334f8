/*
 * Offers a method under the name "UpdateRoot" that hands the object's skinned renderer and `root`
 * to Ez::UpdateRootBone; `root` must be set by then.
 */
#include "framework/view/UpdateRootBone.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/helpers/Ez.h"

namespace Kavo {

void UpdateRootBone::Describe(Engine::TypeBuilder<UpdateRootBone>& type) {
    type.Field("root", &UpdateRootBone::root).Method("UpdateRoot", &UpdateRootBone::UpdateRoot);
}

void UpdateRootBone::UpdateRoot() {
    Ez::UpdateRootBone(Object().Require<Engine::SkinnedMeshRenderer>(), *root);
}

}  // namespace Kavo
