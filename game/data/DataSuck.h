#pragma once

#include "engine/scene/SceneObject.h"

class NPCBase;

/// The payload of `EVENT_ATTACH_NPC`.
struct DataSuck {
    /// The suck spot's object.
    Ref<SceneObject> currentItem;
    Ref<NPCBase> npc;
};
