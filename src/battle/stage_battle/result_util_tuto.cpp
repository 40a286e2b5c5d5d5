/*
 * Picks the tutorial that follows a stage clear and starts it through env_, so a caller can put
 * its own functions in place of the tutorial engine. check_tuto tries the stage rules first and
 * the rewards second, and stops at the first start that reports true. The two halves treat a
 * refusal differently: a refused stage rule passes on to the next one, while the rewards put
 * forward a single candidate.
 */
#include "battle/stage_battle/result_util_tuto.h"

#include <any>

#include "battle/stage_battle/stage_result_links.h"
#include "frame/scene_enum.h"
#include "goods/reward_box_mgr.h"
#include "ui/pic_enums.h"
#include "ui/tutorial_mgr.h"
#include "world_map/holly_mgr.h"
#include "world_map/stage_data.h"
#include "world_map/stage_data_mgr.h"

namespace ns_scene_game::result {
namespace {

using T = ns_tutorial::tutorial_enum;
using R = ns_reward::reward_enum;
using scene = ns_scene::scene_enum;

constexpr int32_t HERO_FREE_INDEX = 0;
constexpr int32_t EQUIPMENT_FREE_INDEX = 3;
constexpr int32_t CARD_FREE_INDEX = 0;

// A negative in_other means there is no stage to link to, so it never reaches is_connected; a null
// stage answers false too.
bool is_linked(int32_t in_stage_index, int32_t in_other) {
  if (in_other < 0) return false;
  const auto stage = map::stage_data_mgr::instance().get_item(in_stage_index);
  return stage && stage->is_connected(in_other);
}

int32_t dungeon_stage_index(int32_t in_scene) {
  const auto& link = stage_result_links::instance().dungeon_stage_index;
  return link ? link(in_scene) : -1;
}

bool is_guild_register_stage(int32_t in_stage_index) {
  return in_stage_index == util_tuto::STAGE_INDEX_GUILD_REGISTER_1 ||
         in_stage_index == util_tuto::STAGE_INDEX_GUILD_REGISTER_2 ||
         in_stage_index == util_tuto::STAGE_INDEX_GUILD_REGISTER_3;
}

// The box the reward put in a slot can be opened now.
bool is_box_open_enable(const ns_reward::reward_full_data& in_reward) {
  // The pointer form of any_cast gives null instead of throwing when the payload isn't an int32_t,
  // so a box without a slot counts as not openable.
  const int32_t* slot = std::any_cast<int32_t>(&in_reward.additional_data());
  return slot && ns_reward_box::reward_box_mgr::instance().is_open_enable(*slot);
}

}  // namespace

util_tuto::util_tuto() {
  env_.is_any_playing = [] { return ns_tutorial::tutorial_mgr::instance().is_playing({T::NONE}); };
  env_.start = [](tuto_index in_index) { return ns_tutorial::tutorial_mgr::instance().start(in_index, false); };
}

bool util_tuto::check_tuto(int32_t in_stage_index, int32_t in_clear_lv, const reward_list& in_rewards,
                           util_next_stage::next_stage_state in_state) const {
  // An empty is_any_playing counts as nothing playing.
  if (env_.is_any_playing && env_.is_any_playing()) return false;
  if (check_stage(in_stage_index, in_clear_lv, in_state)) return true;
  const tuto_index by_reward = reward_tuto(in_rewards, in_clear_lv);
  return by_reward != T::NONE && start(by_reward);
}

// Each start comes after its condition, and its result decides whether the search ends: on stage
// 0, a refused NEXT_STAGE still lets the dungeon, arena, fork and guild rules have their turn.
bool util_tuto::check_stage(int32_t in_stage_index, int32_t in_clear_lv,
                            util_next_stage::next_stage_state in_state) const {
  if (in_stage_index == STAGE_INDEX_FIRST && start(T::NEXT_STAGE)) return true;
  if (is_linked(in_stage_index, dungeon_stage_index(scene::DUNGEON_BOSS)) && start(T::DUNGEON_BOSS)) return true;
  if (is_linked(in_stage_index, ns_holly::holly_mgr::instance().get_stage_index(scene::PVP_BASIC)) &&
      start(T::PVP_BASIC))
    return true;
  if (in_clear_lv == 1 && in_state == util_next_stage::BRANCH && start(T::CROSSROADS)) return true;
  return is_guild_register_stage(in_stage_index) && start(T::GUILD_REGISTER);
}

// List order decides, and an entry whose index or state doesn't fit is passed over: HERO_FREE with
// index 2 followed by EQUIPMENT_FREE with index 3 gives EQUIPMENT_FREE.
util_tuto::tuto_index util_tuto::reward_tuto(const reward_list& in_rewards, int32_t in_clear_lv) {
  for (const auto& reward : in_rewards) {
    if (!reward) continue;
    switch (reward->type()) {
      case R::HERO_FREE:
        if (reward->index() == HERO_FREE_INDEX) return T::HERO_FREE;
        break;
      case R::EQUIPMENT_FREE:
        if (reward->index() == EQUIPMENT_FREE_INDEX) return T::EQUIPMENT_FREE;
        break;
      case R::EQUIPMENT_HIDDEN:
        return T::EQUIPMENT_HIDDEN;
      case R::CARD_FREE:
        if (reward->index() == CARD_FREE_INDEX && in_clear_lv == 1) return T::CARD_FREE;
        break;
      case R::REWARD_BOX:
        if (is_box_open_enable(*reward)) return T::REWARD_BOX;
        break;
      case R::OBJ_MAKE:
        return T::OBJ_MAKE;
      default:
        break;
    }
  }
  return T::NONE;
}

}  // namespace ns_scene_game::result
