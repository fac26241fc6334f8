/*
 * Only a running task takes a result, so a second `EndAction` cannot change the first.
 */
#include "engine/behaviour/ActionTask.h"

namespace Engine {

std::string ActionTask::Label() const {
    return (object_ ? object_->Path() + ": " : "") + Description();
}

void ActionTask::EndAction(bool success) {
    if (IsRunning()) state_ = success ? State::Succeeded : State::Failed;
}

}  // namespace Engine
