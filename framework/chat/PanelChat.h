#pragma once

#include "engine/ui/InputField.h"
#include "framework/buttons/EasyButton.h"

namespace Kavo {

/// A chat whose lines go nowhere but into its own list.
class PanelChat : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PanelChat>& type);

    void OnClickShow();
    /// Leaves the show and hide buttons as they are.
    void OnClickHide();
    void OnClickSend();

    Ref<EasyButton> btnShow;
    Ref<EasyButton> btnHide;
    /// The closed look.
    Ref<SceneObject> offChat;
    /// The latest message.
    Ref<Engine::Text> txtCurrent;
    /// The open look.
    Ref<SceneObject> onChat;
    /// The pool of lines.
    std::vector<Ref<Engine::Text>> listChat;
    Ref<Engine::InputField> inChat;
    Ref<EasyButton> btnSend;
    /// Laid out anew when the chat opens.
    Ref<Engine::RectTransform> rectTransform;

private:
    void OnCreated() override;
    /// Late, so that the input field has taken what was typed in the same frame as the Return key.
    void OnLateFrame() override;
    Routine RebuildLayout();
};

}  // namespace Kavo
