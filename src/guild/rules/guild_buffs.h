#pragma once
// The two guild war team-wide buffs of the guild battle scene, each
// rebuilding its own part of a side's buffs:
// - the connected-region buff (part GUILD_BATTLE_CONNECT): attack and skill
//   attack by the side's largest group of regions touching the region fought
//   over (the player's team for MY_TEAM, the region's owner otherwise);
// - the region stat buff (part GUILD_BATTLE_STAGE): the summed stat bonuses
//   of every region the team holds, stats in the order first met in the
//   stage table. Sums are single precision; nothing is drawn at random.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "combat/global_buff_enum.h"
#include "frame/scene_enum.h"
#include "frame/util_buff_abstract.h"
#include "guild/rules/util_stage_connect_buff.h"

namespace ns_guild {

// A team's summed region stat bonuses: (stat index, ratio) in first-met order.
using stage_buff_items = std::vector<std::pair<int32_t, float>>;

// What both makers share: one team-wide ability for a side into their part.
class util_buff_guild : public lib_util_buff::util_buff_abstract {
 public:
  static constexpr int32_t SCENE_INDEX = ns_scene::scene_enum::GUILD_BATTLE;

  // False for a ratio of exactly 0, ability -1 or side -1.
  bool add_buff(int32_t in_ability_index, float in_ratio, int32_t in_side) const;

 protected:
  explicit util_buff_guild(int32_t in_part) : part_(in_part) {}
  // The stats are computed again and the side's part is emptied.
  void reset(int32_t in_side) const;
  // The team a side counts: the player's for MY_TEAM, the region owner's otherwise.
  static int32_t counted_team(int32_t in_side, int32_t in_stage_index);

 private:
  int32_t part_;
};

class util_buff_connect final : public util_buff_guild {
 public:
  static constexpr int32_t PART_TYPE = ns_global_buff::global_buff_enum::GUILD_BATTLE_CONNECT;

  explicit util_buff_connect(const util_stage_connect_buff* in_counter)
      : util_buff_guild(PART_TYPE), counter_(in_counter) {}
  // True when buffs were added; the force flag is not used.
  bool refresh_global_buff(int32_t in_side, int32_t in_stage_index, bool in_is_force) const;

 private:
  const util_stage_connect_buff* counter_;
};

class util_buff_stage final : public util_buff_guild {
 public:
  static constexpr int32_t PART_TYPE = ns_global_buff::global_buff_enum::GUILD_BATTLE_STAGE;

  util_buff_stage() : util_buff_guild(PART_TYPE) {}
  bool refresh_global_buff(int32_t in_side, int32_t in_stage_index, bool in_is_force) const;
  stage_buff_items make_buff_items(int32_t in_team) const;
  // The same sums over every stage of the table the filter keeps (by stage
  // index), of any stage type.
  static stage_buff_items sum_buff_items(const std::function<bool(int32_t)>& in_is_counted);
  // The stat's global ability (ATTACK 38, DEFENSE 56, SKILL_ATTACK 104,
  // SKILL_DEFENSE 122, HP 124); -1 for any other stat.
  static int32_t convert_ability_index(int32_t in_stat_index);
};

}  // namespace ns_guild
