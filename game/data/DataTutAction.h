#pragma once

#include "toolkit/buttons/JustButton.h"

/// The payload of `SHOW_TUT_ACTION` and `COMPLETE_TUT_ACTION`.
struct DataTutAction {
    enum class ActionState { SUCK, USE_ITEM, USE_ITEM_TO_ATTACK };

    ActionState state = ActionState::SUCK;
    /// What the tutorial hand points at.
    Ref<Utilities::JustButton> btn{};
    /// Whether the hand is shown.
    bool canAction = false;
};
