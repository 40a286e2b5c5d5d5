// The map manager's stage rules: forwarded to its rule objects, the stage file
// and the map stats; the party's experience after a battle.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "frame/round_half_even.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/map_mgr_links.h"
#include "world_map/map_stat_info_mgr.h"
#include "world_map/reward_stat.h"
#include "world_map/util_save.h"

namespace map {
namespace {

// -1 stands for the party of the battle scene being played.
int32_t party_scene_of(int32_t in_scene_index) {
  // Just -1 is special; any other index passes through unchanged.
  if (in_scene_index != -1) return in_scene_index;
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the GAME scene stands in, so a scene index is still available.
  return scenes ? scenes->current_battle_scene_index() : ns_scene::scene_enum::GAME;
}

// The shared last step of both add_exp overloads: scales the base experience, rounds it and hands
// it to the party link. For example 45 experience, 3 clears and ratio 1.0 give 135.
std::shared_ptr<stage_exp_data> give_exp(int32_t in_exp, float in_ratio, int32_t in_scene_index,
                                         int32_t in_clear_count) {
  // Has to come before the lower limit of 1 below; otherwise a missing stage or a zero ratio would
  // still earn 1 experience.
  if (in_exp < 1 || in_ratio <= 0.0f || in_clear_count < 1) return nullptr;
  // Single precision, as the experience tables are.
  const float total = static_cast<float>(in_exp) * static_cast<float>(in_clear_count) * in_ratio;
  // Ties go to the even number: 31.5 becomes 32. A small product such as 45 x 0.001 rounds to 0
  // and is lifted to 1.
  const int32_t given = std::max(1, number_round::round_half_even_int(total));
  const map_mgr_links& links = map_mgr_links::instance();
  // With no link nothing is given and the caller gets null, the same answer as for refused input.
  return links.party_add_exp ? links.party_add_exp(party_scene_of(in_scene_index), given) : nullptr;
}

}  // namespace

int32_t map_mgr::get_enemy_count(const stage_data* in_stage, int32_t in_lv) const {
  return util_enemy_.get_enemy_count(in_stage, in_lv);
}

int32_t map_mgr::get_normal_enemy_count(const stage_data* in_stage, int32_t in_lv) const {
  return util_enemy_.get_normal_enemy_count(in_stage, in_lv);
}

int32_t map_mgr::get_enemy_lv(const stage_data* in_stage, int32_t in_lv) const {
  return util_enemy_.get_enemy_lv(in_stage, in_lv);
}

int32_t map_mgr::get_enemy_individueal_lv(const stage_unit_data* in_entry, int32_t in_lv, int32_t in_default_lv) const {
  return util_enemy_.get_enemy_individueal_lv(in_entry, in_lv, in_default_lv);
}

// The overloads differ in argument count alone: two integers are a stage index and a level, a
// single one is an enemy level. Dropping an argument still compiles but changes what the first one
// means. The same holds for get_exp.
int32_t map_mgr::get_gold(int32_t in_stage_index, int32_t in_lv) const { return util_gold_.get_gold(in_stage_index, in_lv); }
int32_t map_mgr::get_gold(int32_t in_enemy_lv) const { return util_gold_.get_gold(in_enemy_lv); }
int32_t map_mgr::get_exp(int32_t in_stage_index, int32_t in_lv) const { return util_exp_.get_exp(in_stage_index, in_lv); }
int32_t map_mgr::get_exp(int32_t in_enemy_lv) const { return util_exp_.get_exp(in_enemy_lv); }

// Five arguments start from a stage and its level, four from an enemy level. Both end in give_exp,
// so limits and rounding stay the same for the two.
std::shared_ptr<stage_exp_data> map_mgr::add_exp(int32_t in_stage_index, int32_t in_lv, float in_ratio,
                                                 int32_t in_scene_index, int32_t in_clear_count) const {
  return give_exp(get_exp(in_stage_index, in_lv), in_ratio, in_scene_index, in_clear_count);
}

std::shared_ptr<stage_exp_data> map_mgr::add_exp(int32_t in_enemy_lv, float in_ratio, int32_t in_scene_index,
                                                 int32_t in_clear_count) const {
  return give_exp(get_exp(in_enemy_lv), in_ratio, in_scene_index, in_clear_count);
}

std::optional<util_reward::granted_list> map_mgr::take_must_reward_without_gacha(const stage_info* in_progress) const {
  return util_reward_.take_must_reward_without_gacha(in_progress);
}

bool map_mgr::check_not_received_reward() const { return util_reward_.check_not_received_reward(); }
// Saving and loading go through static functions of util_save, so neither touches the members of
// this object.
bool map_mgr::save() const { return util_save::save(); }
bool map_mgr::load(bool in_show_notice) const { return util_save::load(in_show_notice); }

map_enum::stat_type map_mgr::get_stat_type(const stage_reward_data* in_entry) const {
  return in_entry ? reward_stat_of(*in_entry) : map_enum::stat_type::NONE;
}

// A null entry already comes back as NONE, so the one comparison covers both cases and keeps NONE
// from being counted. Otherwise the answer is that of add_have_count.
bool map_mgr::check_add_map_stat_count(const stage_reward_data* in_entry) const {
  const map_enum::stat_type type = get_stat_type(in_entry);
  return type != map_enum::stat_type::NONE && map_stat_info_mgr::instance().add_have_count(type);
}

}  // namespace map
