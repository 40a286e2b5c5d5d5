#pragma once
// What the world map manager needs of later subsystems: the guild war's
// played region, the party's experience, the story comics and the monster
// table. Filled once at start-up (app/); an empty link reads as absent (-1,
// none, false or an empty text).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "world_map/stage_data.h"
#include "world_map/stage_exp_data.h"

namespace map {

struct map_mgr_links {
  // Guild war: the region last played (-1 for none), its change (sent by the
  // guild war when it changes) and the region's stage record.
  std::function<int32_t()> guild_last_played_stage_index;
  std::function<void(int32_t in_stage_index)> set_guild_last_played_stage_index;
  std::function<stage_data_ptr()> guild_last_played_stage_data;

  // Parties: the experience given to the scene's party; none when nothing was given.
  std::function<std::shared_ptr<stage_exp_data>(int32_t in_scene_index, int32_t in_exp)> party_add_exp;

  // Stories: whether the comic was seen, its start (the scene switch's
  // answer) and the comic number text (a leading 0 below 10).
  std::function<bool(int32_t in_story_index)> is_story_seen;
  std::function<bool(int32_t in_story_index)> start_story;
  std::function<std::string(int32_t in_number)> str_story_num;

  // Units: the monster table's type of a monster (-1 when missing).
  std::function<int32_t(int32_t in_monster_index)> monster_type;

  static map_mgr_links& instance();
};

}  // namespace map
