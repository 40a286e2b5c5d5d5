/*
 * Turns one reward into stored goods, a notice on the map event, a particle and a drop object, in
 * that order. give_drop() and give_clear_reward() both go to the store first and then share
 * announce_and_drop(); they differ in whether a refusal ends the path. dead_monster_row() stands
 * apart and narrows a kill down to its monster's data row.
 */
#include "battle_modes/dungeon/dungeon_reward_give.h"

#include <string>

#include "combat/effect_enum.h"
#include "combat/particle_mgr.h"
#include "frame/log_mgr.h"
#include "goods/reward_mgr.h"
#include "units/monster_mgr.h"
#include "world_map/map_mgr.h"

namespace ns_scene_dungeon {

namespace {

constexpr std::string_view TAG = "ns_scene_dungeon.reward_give";
constexpr float NO_DELAY = 0.0f;
constexpr float PARTICLE_SCALE = 1.0f;

// The event and the drop object get the same shared reward_full_data. The result is that of
// make_reward() alone; when it is false, the notice and the particle have already gone out.
bool announce_and_drop(ns_scene_ingame::util_reward_abstract& io_util, const ns_reward::reward_data_ptr& in_reward,
                       float in_x, float in_y) {
  auto taken = std::make_shared<ns_reward::reward_full_data>(in_reward.get());
  map::map_mgr::instance().dispatch_reward_take(taken);
  ns_particle::particle_mgr::instance().show_particle(ns_particle::particle_enum::GOLD_BLAST, in_x, in_y, NO_DELAY,
                                                      PARTICLE_SCALE);
  return io_util.make_reward(taken, in_x, in_y);
}

}  // namespace

bool give_drop(ns_scene_ingame::util_reward_abstract& io_util, const ns_reward::reward_data_ptr& in_reward, float in_x,
               float in_y) {
  if (!in_reward) return false;
  ns_reward::reward_mgr::instance().take_using_data(in_reward.get(), false, true, true);
  return announce_and_drop(io_util, in_reward, in_x, in_y);
}

// False can also mean that the drop object did not start after the store took the reward, so a
// caller must not give the reward again on false.
bool give_clear_reward(ns_scene_ingame::util_reward_abstract& io_util, const ns_reward::reward_data_ptr& in_reward,
                       float in_x, float in_y) {
  if (!in_reward) return false;
  if (!ns_reward::reward_mgr::instance().take_using_data(in_reward.get(), false, true, true)) {
    log_mgr::instance().log_error(TAG, "clear reward refused by the store: type " + std::to_string(in_reward->type()) +
                                           " index " + std::to_string(in_reward->index()));
    return false;
  }
  return announce_and_drop(io_util, in_reward, in_x, in_y);
}

// The level only gates the lookup and does not change the row: levels 1 and 9 give the same one
// for the same unit index.
std::shared_ptr<ns_unit::monster::monster_data> dead_monster_row(const ns_unit::unit_dead_data* in_dead_data,
                                                                 int32_t in_dungeon_lv) {
  if (in_dead_data == nullptr || in_dungeon_lv < 1) return nullptr;
  if (in_dead_data->unit_type() != ns_unit::unit_enum::MONSTER) return nullptr;
  return ns_unit::monster::monster_mgr::instance().get_data(in_dead_data->unit_index());
}

}  // namespace ns_scene_dungeon
