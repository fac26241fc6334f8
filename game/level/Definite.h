#pragma once

#include <array>
#include <string>

#include "framework/events/ManagerEvent.h"

class NPCBase;

namespace Velt {

namespace Definite {

inline constexpr std::array ListSignMission{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
inline constexpr const char* nameSceneHome = "Mosquito_Base";
inline constexpr const char* nameSceneGamePlay = "Living_Room_09_old";
/// By level, from the first.
inline constexpr std::array nameScenesGamePlay{
    nameSceneGamePlay, "Work_Room_01", "Bath_Room_3", "Kitchen_Room_01",
    "Bath_Room_5",     "Bed_Room",     "Map_7"};

enum class TYPE_MISION {
    SUCK,
    BLOOD_CONTAINER,
    ELECTRIC_PANEL,
    CAGE,
    HACK_COMPUTER,
    WIRETAP,
    TAKE_PHOTO
};

/// A mission of the running level.
struct DataMision {
    void AddProgress(int progress) {
        valCurrent = std::min(valCurrent + static_cast<float>(progress), valTargget);
    }
    bool IsComplete() const { return valTargget <= valCurrent; }

    std::string des;
    int id = 0;
    float valTargget = 0;
    float valCurrent = 0;
};

/// The payload of `UPDATE_MISION`.
struct InputUpdateMision {
    /// The mission's id.
    int type_mision = 0;
    int progress = 0;
};

/// The payload of `NPC_IN_RANGE`.
struct InputNPCInRange {
    Ref<NPCBase> npc;
    bool isInRange = false;
};

}  // namespace Definite

/// Raises `UPDATE_MISION`.
inline void ReportProgress(int missionId, int progress) {
    ManagerEvent::RaiseEvent(EventCMD::UPDATE_MISION,
                             Definite::InputUpdateMision{missionId, progress});
}

}  // namespace Velt
