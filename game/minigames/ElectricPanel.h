#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "toolkit/buttons/JustButton.h"

class ItemInteract;

namespace Velt {

/// The open fuse box, whose wires are cut with a tap each. It serves one fuse box, once.
class ElectricPanel : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ElectricPanel>& type);

    void StartGame(ItemInteract& item);
    void CutWire(int index);
    /// Hides the hint until the player has been idle for a while.
    void StartCounting();
    void ShowHand(bool show);
    void Skip() { Finish(); }
    void Finish();

    Ref<JustButton> btnSkip;
    std::vector<Ref<JustButton>> btnCut;
    /// The two ends of each wire once it is cut.
    std::vector<Ref<SceneObject>> spotLeft;
    std::vector<Ref<SceneObject>> spotRight;
    /// Those still to cut.
    int totalPairs = 4;
    Ref<SceneObject> hand;
    Ref<SceneObject> text;
    Ref<ItemInteract> currentItem;

private:
    void OnStarted() override;
    Routine HintWhenIdle();
};

}  // namespace Velt
