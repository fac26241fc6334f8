#pragma once

#include <array>
#include <string_view>

#include "engine/storage/Preferences.h"

/// The first-run and tutorial flags of the preferences store.
namespace Velt::Flags {

inline constexpr std::string_view kFirstPlay = "FirstPlay";
inline constexpr std::string_view kFirstSuck = "FirstSuck";
inline constexpr std::string_view kFirstPickItem = "FirstPickItem";
inline constexpr std::string_view kFirstUseItem = "FirstUseItem";
inline constexpr std::string_view kTutMove = "TutMove";
inline constexpr std::string_view kTutRotate = "TutRotate";
inline constexpr std::string_view kTutMission = "TutMission";
/// Every one of them: all set, the game skips its first-run lessons.
inline constexpr std::array kAll{kFirstPlay, kFirstSuck, kFirstPickItem, kFirstUseItem,
                                 kTutMove,   kTutRotate, kTutMission};

inline bool IsSet(std::string_view flag) {
    return Engine::Preferences::GetInt(flag) != 0;
}
inline void Set(std::string_view flag) {
    Engine::Preferences::SetInt(flag, 1);
}

}  // namespace Velt::Flags
