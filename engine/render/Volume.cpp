/*
 * Joins the graphics service when it becomes live and leaves it again when it stops being live.
 */
#include "engine/render/Volume.h"

#include "engine/render/Graphics.h"

namespace Engine {

void Volume::Describe(TypeBuilder<Volume>& type) {
    type.Field("saturation", &Volume::saturation);
}

void Volume::OnActivated() {
    Service<Graphics>().Join(this);
}

void Volume::OnDeactivated() {
    Service<Graphics>().Leave(this);
}

}  // namespace Engine
