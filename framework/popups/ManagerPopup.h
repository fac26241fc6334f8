#pragma once

#include "engine/core/Task.h"
#include "framework/popups/Popup.h"

namespace Kavo {

/// Keeps popups below its object, and a shadow behind the open ones.
class ManagerPopup : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ManagerPopup>& type);

    static inline Ref<ManagerPopup> Instance;
    /// Whether any of its popups is open.
    static bool IsShowing();

    /// Opens a closed popup of that class, or else a copy of the template whose catalog key is the
    /// class's name; the task fails without one. It first raises `EVENT_POPUP_SHOW` with the
    /// class's `std::type_index`.
    template <std::derived_from<Popup> T>
    Task<Ref<T>> ShowPopup() {
        const Finder find = [](const SceneObject& object) -> Popup* { return object.Get<T>(); };
        const Ref<Popup> popup = co_await Show(typeid(T), find);
        co_return static_cast<T*>(popup.Get());
    }

    Ref<SceneObject> nShadow;
    /// Open or closed.
    std::vector<Ref<Popup>> listPopup;

private:
    using Finder = Popup* (*)(const SceneObject&);

    void OnCreated() override;
    Task<Ref<Popup>> Show(const std::type_info& type, Finder find);
    Popup* FindClosed(Finder find) const;
    bool AnyOpen() const;
    void CheckPopup();
};

}  // namespace Kavo
