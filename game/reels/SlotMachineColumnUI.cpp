/*
 * Drives a reel by one number, `tParam`, in which 1 is a full turn through the symbols.
 * SetItemDestination turns an id into the value to stop at, PlayAnimByCurve tweens `tParam`
 * towards it, and each physics step places the images from the current value.
 */
#include "game/reels/SlotMachineColumnUI.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace Zendric {

void DataItemSlot::Describe(Engine::TypeBuilder<DataItemSlot>& type) {
    type.Field("id", &DataItemSlot::id).Field("icon", &DataItemSlot::icon);
}

void SlotMachineColumnUI::SpriteSlotVisual::Describe(Engine::TypeBuilder<SpriteSlotVisual>& type) {
    type.Field("renderer", &SpriteSlotVisual::renderer)
        .Field("transform", &SpriteSlotVisual::transform);
}

void SlotMachineColumnUI::SlotVisualMovementData::Describe(
    Engine::TypeBuilder<SlotVisualMovementData>& type) {
    type.Field("durationMove", &SlotVisualMovementData::durationMove)
        .Field("curve", &SlotVisualMovementData::curve);
}

void SlotMachineColumnUI::Describe(Engine::TypeBuilder<SlotMachineColumnUI>& type) {
    type.Field("idSlot", &SlotMachineColumnUI::idSlot)
        .Field("idItem", &SlotMachineColumnUI::idItem)
        .Field("nextValue", &SlotMachineColumnUI::nextValue)
        .Field("tParam", &SlotMachineColumnUI::tParam)
        .Field("dataItems", &SlotMachineColumnUI::dataItems)
        .Field("visualSlots", &SlotMachineColumnUI::visualSlots)
        .Field("movementDatas", &SlotMachineColumnUI::movementDatas)
        .Field("itemSpacing", &SlotMachineColumnUI::itemSpacing)
        .Field("limitTopY", &SlotMachineColumnUI::limitTopY)
        .Field("limitBottomY", &SlotMachineColumnUI::limitBottomY)
        .Field("scaleBySpace", &SlotMachineColumnUI::scaleBySpace)
        .Field("limitScale", &SlotMachineColumnUI::limitScale)
        .Field("timeDelay", &SlotMachineColumnUI::timeDelay)
        .Method("StartMove", &SlotMachineColumnUI::StartMove);
}

int SlotMachineColumnUI::SymbolCount() const {
    // Stops a zero count before it reaches the division in SetItemDestination or the remainder in
    // ShowSymbol.
    if (dataItems.empty()) throw std::logic_error("the reel has no symbols in dataItems");
    return static_cast<int>(dataItems.size());
}

void SlotMachineColumnUI::SetItemDestination(int idSelect) {
    const auto count = static_cast<float>(SymbolCount());
    auto symbol = std::ranges::find(dataItems, idSelect, &DataItemSlot::id);
    if (symbol == dataItems.end()) symbol = dataItems.begin();
    // After the fallback this differs from `idSelect`.
    idItem = symbol->id;
    // With 8 symbols, the one at position 2 gets 2 / 8 = 0.25.
    nextValue = static_cast<float>(symbol - dataItems.begin()) / count;
}

void SlotMachineColumnUI::PlayAnimByCurve() {
    // Has to come before the remainder by the size, which an empty list would make a division by
    // zero.
    if (movementDatas.empty()) {
        throw std::logic_error("the reel has no spin style in movementDatas");
    }
    const auto& style = movementDatas[Engine::Random::Range(0, 100) % movementDatas.size()];
    // The old tween ends first, so that two never write `tParam`. The direct call below then keeps
    // the start within one turn even if there was no tween to kill.
    spin_.Kill();
    DropWholeTurns();
    const auto apply = [this, style, start = tParam](float u) {
        // From 0.25 to 0.5, halfway gives 0.125 + 0.25 = 0.375 plus the curve. At the end the
        // start has no weight left, so a curve that ends on 3 gives 3.5, which is 0.5 without its
        // whole turns. `nextValue` is read at each call, so a new destination also bends a running
        // spin.
        UpdateTparam(style.curve.At(u * style.durationMove) + start * (1 - u) + nextValue * u);
    };
    spin_ = Tweens::Custom(
                *this, style.durationMove, [] {}, apply)
                .SetEase(Ease::Linear)
                .SetDelay(timeDelay)
                .InPhysicsStep()
                .OnComplete({this, &SlotMachineColumnUI::StopMove})
                .OnKill({this, &SlotMachineColumnUI::DropWholeTurns});
}

// The first step with no symbols runs on and throws in SymbolCount; the following ones return
// early until there are symbols again.
void SlotMachineColumnUI::OnPhysicsStep() {
    // An empty reel is reported once, not in every step.
    if (std::exchange(wasEmpty_, dataItems.empty()) && dataItems.empty()) return;
    UpdateScrollByTParam(tParam);
}

void SlotMachineColumnUI::UpdateScrollByTParam(float t) {
    float scrolled = static_cast<float>(SymbolCount()) * t;
    // After whole turns are dropped, rounding may leave it a hair short of its symbol.
    if (std::abs(scrolled - std::round(scrolled)) < 1e-4f) scrolled = std::round(scrolled);
    // Floor keeps the remainder from 0 up to 1 for a negative value too.
    const float centred = std::floor(scrolled);
    for (int i = 0; i < std::ssize(visualSlots); ++i) {
        const SpriteSlotVisual& slot = visualSlots[i];
        // Image 1 carries the centred symbol. At 2.25 with a spacing of 1.5, images 0, 1 and 2
        // show symbols 1, 2 and 3 at -1.875, -0.375 and 1.125.
        const float y = itemSpacing * (static_cast<float>(i - 1) - (scrolled - centred));
        ShowSymbol(slot, static_cast<int>(centred) + i - 1, y);
        slot.transform->SetActive(y >= limitBottomY && y <= limitTopY);
        // The exact centre would divide by zero, so it takes the largest scale directly.
        const float scale = y == 0 ? limitScale.y : scaleBySpace / std::abs(y);
        slot.transform->SetLocalScale(glm::clamp(scale, limitScale.x, limitScale.y));
    }
}

void SlotMachineColumnUI::InitializeVisuals() {
    for (int i = 0; i < std::ssize(visualSlots); ++i) {
        // Runs downwards from the top limit, whereas UpdateScrollByTParam puts higher indices
        // higher and replaces this layout.
        ShowSymbol(visualSlots[i], i, limitTopY - itemSpacing * static_cast<float>(i));
    }
}

void SlotMachineColumnUI::ShowSymbol(const SpriteSlotVisual& slot, int symbol, float y) const {
    const int count = SymbolCount();
    // The second remainder brings negative positions round: of 5 symbols, -1 gives (-1 + 5) % 5 =
    // 4, the last.
    slot.renderer->sprite = dataItems[(symbol % count + count) % count].icon;
    slot.renderer->SetNativeSize();
    slot.transform->SetLocalPosition({0, y, 0});
}

}  // namespace Zendric
