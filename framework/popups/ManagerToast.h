#pragma once

#include <deque>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace Kavo {

/// One queued message.
struct Toast {
    std::string mess;
    /// Seconds on the screen, without the fades.
    float time = 0;
};

/// Shows short messages, one at a time.
class ManagerToast : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ManagerToast>& type);

    static inline Ref<ManagerToast> Instance;
    /// Without a toast manager it logs an error.
    static void Show(std::string mess, float time = 3);

    /// Ignores the text that was queued last.
    void AddToast(std::string mess, float time);

    Ref<Engine::CanvasGroup> canvas;
    Ref<Engine::LayoutGroup> layoutGroup;
    /// On the label.
    Ref<Engine::LayoutElement> layoutElement;
    Ref<Engine::Text> txtContent;
    float maxWidth = 800;

private:
    void OnCreated() override;
    void OnActivated() override { Resume(); }
    void Resume();
    Routine Display();

    std::deque<Toast> listToast_;
    RoutineHandle display_;
};

}  // namespace Kavo
