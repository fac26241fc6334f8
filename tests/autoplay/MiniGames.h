#pragma once

#include <string_view>

#include "tests/autoplay/Thumbs.h"

namespace Velt {
class PopupGameElectric;
class TakePhotoManager;
}  // namespace Velt

namespace Autoplay {

/// Plays the mini-games of the running scene, never by their skip buttons.
class MiniGames {
public:
    explicit MiniGames(Thumbs& thumbs);

    /// The name of the one that is open; empty when none is.
    std::string_view Open() const;
    void Play();

    bool HasTakenPhoto() const { return hasTakenPhoto_; }

private:
    void CutWires();
    void TurnPipes();
    void JoinLines();
    void TakePhoto();

    Thumbs& thumbs_;
    Ref<Velt::PopupGameElectric> lines_;
    Ref<Velt::TakePhotoManager> photo_;
    bool hasTakenPhoto_ = false;
};

}  // namespace Autoplay
