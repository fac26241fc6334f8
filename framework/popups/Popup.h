#pragma once

#include "framework/buttons/EasyButton.h"

namespace Kavo {

/// The base of the windows that `ManagerPopup` shows.
class Popup : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Popup>& type);

    /// Binds the close buttons to `Hide`, once.
    virtual void Init();
    /// Raises `EVENT_POPUP_CLOSE` with a `Ref<Popup>`.
    virtual void Hide();

    std::vector<Ref<EasyButton>> btnClose;

protected:
    bool init = false;
};

}  // namespace Kavo
