#pragma once

namespace Pirra {
class ItemPipe;
class PuzzlePipePanel;
}  // namespace Pirra

namespace Autoplay {

/// A tile that has yet to be turned for the ends to be joined; null when there is none. It works
/// towards the same solution however the tiles stand, and throws when there is no solution.
Pirra::ItemPipe* NextPipeToTurn(const Pirra::PuzzlePipePanel& panel);

}  // namespace Autoplay
