/*
 * Loads a template by its path, turning a ContentError into a log line and a null result; other
 * exceptions reach the caller.
 */
#include "game/base/PathPopUp.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Templates.h"

using namespace Engine;

namespace Velt::PathPopUp {

SceneObject* LoadPopUp(const std::string& path) {
    try {
        return &Service<Templates>().Load(path);
    } catch (const ContentError&) {
        Log::Debug("null path popup");
        return nullptr;
    }
}

}  // namespace Velt::PathPopUp
