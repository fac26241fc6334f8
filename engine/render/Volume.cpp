#include "engine/render/Volume.h"

#include "engine/render/Graphics.h"

namespace Engine {

void Volume::Describe(TypeBuilder<Volume>& type) {
    type.Field("saturation", &Volume::saturation);
}

void Volume::OnActivated() {
    Service<Graphics>().volumes.push_back(this);
}

void Volume::OnDeactivated() {
    std::erase(Service<Graphics>().volumes, this);
}

}  // namespace Engine
