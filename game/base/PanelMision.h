#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "toolkit/buttons/JustButton.h"
#include "toolkit/panels/PanelController.h"

namespace Velt {

/// The level board. Each of its lists has an entry for every level.
class PanelMision : public Utilities::PanelController {
public:
    static void Describe(Engine::TypeBuilder<PanelMision>& type);

    /// It only shows the levels: its buttons do nothing.
    bool isDisplay = false;
    std::vector<Ref<JustButton>> btnMisionPieces;
    std::vector<std::string> listNames;
    std::vector<Ref<Engine::Image>> listImageAva;
    std::vector<Ref<SceneObject>> listImageLock;
    std::vector<Ref<Engine::Text>> listTxtName;

private:
    void OnStarted() override;
    void Choose(size_t index);
};

}  // namespace Velt
