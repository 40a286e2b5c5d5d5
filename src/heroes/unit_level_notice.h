#pragma once
// What a level gained by gold shows and plays, for heroes and soldiers alike.
#include <cstdint>

namespace ns_unit {

// "LEVELUP_NOTI": {0} the new level, {1} the suffix that fits the number.
void show_level_up_notice(int32_t in_lv);
void play_level_up_sound();

}  // namespace ns_unit
