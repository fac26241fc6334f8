#include "engine/render/Stage.h"

#include "engine/render/Graphics.h"

namespace Engine {

void Stage::Draw(const Rect& pixels) const {
    Service<Graphics>().Draw(*this, pixels);
}

void Stage::OnActivated() {
    Service<Graphics>().stages.push_back(this);
}

void Stage::OnDeactivated() {
    std::erase(Service<Graphics>().stages, this);
}

}  // namespace Engine
