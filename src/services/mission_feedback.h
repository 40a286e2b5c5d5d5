#pragma once
// What the player sees and hears when a mission completes or pays out; the
// leveled and daily missions and the mail box share it.
#include <string>

#include "goods/reward_data.h"

namespace ns_mission {

// The LEVEL_UP effect, not forced.
void play_level_up();
// The toast "MISSION_COMPLETE" over the description, every "{0}" left in it
// filled with the text of in_word_key. Nothing for an empty description.
bool show_complete_notice(const std::string& in_desc, const char* in_word_key);
// A taken reward: LEVEL_UP, the refetch of its kind, the single result.
bool show_taken_reward(const ns_reward::reward_data_ptr& in_reward);

}  // namespace ns_mission
