#pragma once

#include <set>
#include <stack>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/buttons/EasyButton.h"

class ItemInteract;

namespace Pirra {

class ItemPipe;

/// The computer's screen: tiles are turned until pipes join all the ends.
class PuzzlePipePanel : public Engine::Component {
public:
    /// A tile that the flood has yet to spread from.
    struct DetectedData {
        int root = 0;
        /// The tiles that were first reached from it.
        std::vector<int> itemNew;
        /// All that this flood has reached.
        std::set<int>* detected = nullptr;
    };

    static inline Ref<PuzzlePipePanel> instance;
    static void Describe(Engine::TypeBuilder<PuzzlePipePanel>& type);

    void StartGame(ItemInteract& item);
    /// Darkens all tiles but the first and the last.
    void SetUp();
    void CheckConnection() { CheckConnextAll(); }
    /// Lights what is joined to an end, and completes the puzzle when all ends are joined.
    void CheckConnextAll();
    static void PushToStack(std::stack<DetectedData>& stack, const std::vector<int>& itemNew,
                            std::set<int>& detected);
    /// Closes it; the tiles keep their turns.
    void Back();

    /// The tiles that `ItemPipe::CheckConnect` has passed.
    void AddItem(ItemPipe& item);
    bool CheckItem(const ItemPipe& item) const;

    /// Row after row from the top left.
    std::vector<Ref<ItemPipe>> listItemPipe;
    Ref<Kavo::EasyButton> btnBack;
    Ref<Engine::Image> imgSuccess;
    Ref<ItemInteract> currentItem;
    bool isCompleted = false;

private:
    void OnCreated() override;
    void OnStarted() override;
    ItemPipe& Tile(int index) const;
    /// Holds the end itself only when something is joined to it.
    std::set<int> Flood(const ItemPipe& end) const;
    void Complete();
    void Finish();

    std::vector<Ref<ItemPipe>> listItemPipeChecked;
};

}  // namespace Pirra
