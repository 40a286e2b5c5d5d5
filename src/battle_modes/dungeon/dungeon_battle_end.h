#pragma once
// What the dungeon battles do at their end: CLEAR and FAIL do the local
// bookkeeping and send the result request (error tags by the dungeon's short
// name, "boss" gives "dungeon_clear.boss"); the result states open the
// result popups with the rewards taken in the battle.
#include <cstdint>
#include <string_view>

namespace ns_scene_ingame {
class game_data_abstract;
}

namespace ns_scene_dungeon {

// The level cleared locally (the open level opens the next one), the full
// experience, "dungeon_clear3_req"; sent: every unit idle and the clear banner.
bool enter_clear(int32_t in_scene_index, int32_t in_lv, std::string_view in_name);
// A tenth of the open level's experience and "dungeon_fail_req" for the open
// level; sent: every unit idle and the fail banner.
bool enter_fail(int32_t in_scene_index, std::string_view in_name);
// DUNGEON_RESULT_CLEAR with scene, level and rewards; nothing without data.
bool show_clear_result(int32_t in_scene_index, const ns_scene_ingame::game_data_abstract* in_data);
// DUNGEON_RESULT_FAIL with scene and rewards; nothing without data.
bool show_fail_result(int32_t in_scene_index, const ns_scene_ingame::game_data_abstract* in_data);

}  // namespace ns_scene_dungeon
