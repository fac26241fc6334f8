#pragma once

#include "engine/animation/Clip.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Zendric {

struct DataItemSlot {
    static void Describe(Engine::TypeBuilder<DataItemSlot>& type);

    int id = 0;
    Asset<Engine::Sprite> icon;
};

/// A slot reel: a window of images that scroll through its symbols as `tParam` goes from 0 to 1.
/// Its operations throw when it has no symbols, or no style to spin in.
class SlotMachineColumnUI : public Engine::Component {
public:
    struct SpriteSlotVisual {
        static void Describe(Engine::TypeBuilder<SpriteSlotVisual>& type);

        Ref<Engine::Image> renderer;
        Ref<SceneObject> transform;
    };
    struct SlotVisualMovementData {
        static void Describe(Engine::TypeBuilder<SlotVisualMovementData>& type);

        float durationMove = 0;
        /// Over seconds: the turns that it adds to the straight way to the target.
        Engine::Curve curve;
    };

    static void Describe(Engine::TypeBuilder<SlotMachineColumnUI>& type);

    /// An id that no symbol has chooses the first.
    void SetItemDestination(int idSelect);
    void StartMove() { PlayAnimByCurve(); }
    void PlayAnimByCurve();
    void StopMove() {}
    void UpdateTparam(float t) { tParam = t; }
    void UpdateScrollByTParam(float t);
    /// Lays the first symbols out from the top.
    void InitializeVisuals();

    // A counter for its owner.
    int Compare() const { return compareState_; }
    void ResetCompare() { compareState_ = 1; }
    void PushCompare() { ++compareState_; }

    int idSlot = 0;
    /// The symbol that it is to stop on, and the `tParam` of that.
    int idItem = 0;
    float nextValue = 0;
    float tParam = 0;
    std::vector<DataItemSlot> dataItems;
    std::vector<SpriteSlotVisual> visualSlots;
    /// Each spin takes one at random.
    std::vector<SlotVisualMovementData> movementDatas;
    float itemSpacing = 1.5f;
    float limitTopY = 2.5f;
    float limitBottomY = -2.5f;
    /// An image's scale is this over its distance from the centre, within `limitScale`.
    float scaleBySpace = 0;
    Vec2 limitScale;
    float timeDelay = 0;

private:
    void OnPhysicsStep() override;
    int SymbolCount() const;
    void ShowSymbol(const SpriteSlotVisual& slot, int symbol, float y) const;
    void DropWholeTurns() { tParam = std::fmod(tParam, 1.0f); }

    int compareState_ = 0;
    bool wasEmpty_ = false;
    Engine::Tween spin_;
};

}  // namespace Zendric
