/*
 * Gives names to plain integer ids in several separate groups. The groups reuse the same small
 * numbers, and the compiler cannot tell them apart, so an id must be compared only with constants
 * of its own group.
 */
#pragma once

namespace IDs {

// Places, numbered in each room.
inline constexpr int LONG_CHAIR_1 = 1;
inline constexpr int LONG_CHAIR_2 = 2;
inline constexpr int SHORT_CHAIR_1 = 3;
inline constexpr int SHORT_CHAIR_2 = 4;
inline constexpr int SHORT_CHAIR_3 = 5;
inline constexpr int BOOKSHELF = 6;
inline constexpr int WINDOW_1 = 7;
inline constexpr int WINDOW_2 = 8;
inline constexpr int FIREPLACE = 9;
// The count starts again for another room: `PC_CHAIR` equals `LONG_CHAIR_1`, so a place id means
// something only together with its room.
inline constexpr int PC_CHAIR = 1;
inline constexpr int SOFA = 2;
inline constexpr int WINDOW_PLACE = 3;
// Another restart at 1, and `KITCHEN` below is one more.
inline constexpr int BATHTUB_PLACE = 1;
inline constexpr int SINK_PLACE = 2;
inline constexpr int KITCHEN = 1;

// One sequence runs through both kinds, so the number in a name is not the id: `FEMALE_1` is 2 and
// `MALE_2` is 4.
inline constexpr int MALE_1 = 1;
inline constexpr int FEMALE_1 = 2;
inline constexpr int FEMALE_2 = 3;
inline constexpr int MALE_2 = 4;
inline constexpr int FEMALE_3 = 5;
inline constexpr int FEMALE_4 = 6;
inline constexpr int FEMALE_5 = 7;

inline constexpr int ITEM_PAPER = 1;
inline constexpr int ITEM_PENCIL = 2;
inline constexpr int ITEM_EGG = 3;
inline constexpr int ITEM_CLOCK = 4;
inline constexpr int ITEM_AXE = 5;
inline constexpr int ITEM_TNT = 6;
inline constexpr int ITEM_GREENADE = 7;
inline constexpr int ITEM_DISCO = 8;

// The missions with `SUCK_BLOOD` in their names are 1, 6 and 7, so a range test cannot pick them
// out.
inline constexpr int MISSION_SUCK_BLOOD = 1;
inline constexpr int MISSION_FILL_BLOOD = 2;
inline constexpr int MISSION_ELECTRIC = 3;
inline constexpr int MISSION_RESCUE = 4;
inline constexpr int MISSION_HACK_PC = 5;
inline constexpr int MISSION_SUCK_BLOOD_FROM_MAN = 6;
inline constexpr int MISSION_SUCK_BLOOD_FROM_WOMAN = 7;

}  // namespace IDs

struct Constants {};
