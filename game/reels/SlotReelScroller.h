#pragma once

#include "engine/ui/RectTransform.h"

namespace Zendric {

/// Scrolls a rectangle up and down for a while, and then puts it back.
class SlotReelScroller : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SlotReelScroller>& type);

    void StartScrolling();

    Ref<Engine::RectTransform> content;
    float speed = 200;
    float duration = 2;
    /// After which it turns round.
    float distance = 80;

private:
    void OnStarted() override { StartScrolling(); }
    Routine Scroll();

    /// Set while the content is away from it.
    std::optional<Vec2> startPos_;
};

}  // namespace Zendric
