#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/buttons/EasyButton.h"
#include "framework/timers/ManagerTimer.h"

namespace Pirra {

/// A tile as it is laid out.
struct DataPipe {
    static constexpr int kEnd = 1;
    static void Describe(Engine::TypeBuilder<DataPipe>& type);

    /// `kEnd` for a tile that must be joined to the other ends.
    int ID = 0;
    /// Its openings when unturned, as `ItemPipe::Direction`s.
    std::vector<int> listPortal;
    /// The quarter turns clockwise that it starts with.
    int angle = 0;
};

/// A tile of the pipe puzzle. A tap turns it a quarter clockwise.
class ItemPipe : public Engine::Component {
public:
    enum Direction { Up, Right, Down, Left, kDirections };
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;
    static void Describe(Engine::TypeBuilder<ItemPipe>& type);

    const DataPipe& DT() const { return data; }
    bool IsEnd() const { return data.ID == DataPipe::kEnd; }
    void InitData();
    void Rotate();
    /// It goes dark at once, and lights up once a turn has had time to end.
    void SetState(bool on);
    /// The tile on that side, if the two are open to each other.
    ItemPipe* JoinedTo(int direction) const;
    /// The index of the tile beside a tile in a direction; `Zendric::GridIndex::kNone` off the
    /// grid.
    static int Beside(int index, int direction);

    /// Lights what is joined to it by recursion, which goes only one tile downwards.
    void CheckConnect();
    void CheckUp() { Check(Up); }
    void CheckRight() { Check(Right); }
    void CheckDown() { Check(Down); }
    void CheckLeft() { Check(Left); }

    /// Row after row from the top left.
    int index = 0;
    Ref<Kavo::EasyButton> btnRotate;
    DataPipe data;
    Asset<Engine::Sprite> sprOn;
    Asset<Engine::Sprite> sprOff;
    /// Its openings as it is turned now.
    std::vector<int> listPortalFinal;
    /// All the tiles of its panel.
    std::vector<Ref<ItemPipe>> listPipe;
    bool canTransfer = false;

private:
    void OnStarted() override;
    bool IsOpen(int direction) const;
    void Check(Direction direction);

    ManagerTimer rotateTimer;
};

}  // namespace Pirra
