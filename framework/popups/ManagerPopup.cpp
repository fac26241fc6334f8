/*
 * Opens popups by class, from those already in its list or from a template that is loaded and
 * cloned on demand. Closed popups stay in the list, switched off, to be used again. Popup::Hide
 * raises the close event, which brings CheckPopup to put the shadow in order.
 */
#include "framework/popups/ManagerPopup.h"

#include <typeindex>

#include "engine/core/Strings.h"
#include "engine/scene/Templates.h"
#include "framework/assets/ManagerAsset.h"
#include "framework/events/ManagerEvent.h"

namespace Kavo {

namespace {

struct PopupTemplate {
    static std::shared_ptr<PopupTemplate> Load(const std::string& path) {
        return std::make_shared<PopupTemplate>(Engine::Service<Engine::Templates>().Load(path));
    }
    Ref<SceneObject> object;
};

}  // namespace

void ManagerPopup::Describe(Engine::TypeBuilder<ManagerPopup>& type) {
    type.Field("nShadow", &ManagerPopup::nShadow).Field("listPopup", &ManagerPopup::listPopup);
}

void ManagerPopup::OnCreated() {
    Instance = this;
    ManagerEvent::RegEvent(EventCMD::EVENT_POPUP_CLOSE, {this, &ManagerPopup::CheckPopup});
}

bool ManagerPopup::IsShowing() {
    return Instance && Instance->AnyOpen();
}

Task<Ref<Popup>> ManagerPopup::Show(const std::type_info& type, Finder find) {
    // Raised before the search, so listeners hear of it even if the template then fails to load.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_POPUP_SHOW, std::type_index(type));
    Ref<Popup> popup = FindClosed(find);
    if (!popup) {
        const std::string key = Engine::Strings::ClassName(type);
        const auto stored = co_await ManagerAsset::LoadAssetAsync<PopupTemplate>(key);
        // Checked on the template itself, so that a wrong one fails before a clone is made or
        // listed.
        if (!stored || !find(*stored->object)) {
            throw Engine::ContentError("there is no template of the popup \"" + key + "\"");
        }
        popup = listPopup.emplace_back(find(stored->object->Clone(&Object())));
    }
    popup->Object().SetActive(true);
    nShadow->SetActive(true);
    // The order matters: the shadow goes last, then the popup after it. Among siblings A and B,
    // opening B while A is open gives A, shadow, B, so A is dimmed.
    nShadow->MoveToLastSibling();
    popup->Object().MoveToLastSibling();
    co_return popup;
}

Popup* ManagerPopup::FindClosed(Finder find) const {
    for (const Ref<Popup>& popup : listPopup) {
        // An open popup is passed over, so asking for its class again opens a second one.
        if (!popup || popup->Object().IsActive()) continue;
        if (Popup* found = find(popup->Object())) return found;
    }
    return nullptr;
}

bool ManagerPopup::AnyOpen() const {
    return std::ranges::any_of(
        listPopup, [](const Ref<Popup>& popup) { return popup && popup->Object().IsActive(); });
}

void ManagerPopup::CheckPopup() {
    // Goes behind its siblings, so that a popup that is still open is no longer dimmed. After B
    // closes, the order is shadow, A, B.
    nShadow->SetSiblingIndex(0);
    nShadow->SetActive(AnyOpen());
}

}  // namespace Kavo
