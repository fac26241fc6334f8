/*
 * Joins the graphics service while it is live and passes it each request to draw this stage.
 */
#include "engine/render/Stage.h"

#include "engine/render/Graphics.h"

namespace Engine {

void Stage::Draw(const Rect& pixels) const {
    Service<Graphics>().Draw(*this, pixels);
}

void Stage::OnActivated() {
    Service<Graphics>().Join(this);
}

void Stage::OnDeactivated() {
    Service<Graphics>().Leave(this);
}

}  // namespace Engine
