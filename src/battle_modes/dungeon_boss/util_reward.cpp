#include "battle_modes/dungeon_boss/util_reward.h"

#include "arena/dungeon/dungeon_data.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/dungeon/dungeon_scene.h"
#include "combat/effect_enum.h"
#include "combat/particle_mgr.h"
#include "goods/reward_mgr.h"
#include "ui/pic_enums.h"
#include "units/monster_mgr.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_reward_data.h"

namespace ns_scene_dungeon_boss {

namespace {
constexpr float NO_DELAY = 0.0f;
constexpr float PARTICLE_SCALE = 1.0f;
}  // namespace

bool util_reward::take_dead_reward(const ns_unit::unit_dead_data* in_dead_data, int32_t in_dungeon_lv) {
  if (in_dead_data == nullptr || in_dungeon_lv <= 0) return false;
  if (in_dead_data->unit_type() != ns_unit::unit_enum::MONSTER) return false;
  const auto monster = ns_unit::monster::monster_mgr::instance().get_data(in_dead_data->unit_index());
  if (!monster || monster->boss_ingredient_index() == -1) return false;
  const ns_reward::reward_data_ptr reward = get_reward_data(in_dungeon_lv, monster->boss_ingredient_index());
  if (!reward) return false;
  auto taken = std::make_shared<ns_reward::reward_full_data>(reward.get());
  const ns_frame::vec2 pos = in_dead_data->unit_pos();
  // The store's answer is not checked: the drop is shown and listed either way.
  ns_reward::reward_mgr::instance().take_using_data(reward.get(), false, true, true);
  map::map_mgr::instance().dispatch_reward_take(taken);
  ns_particle::particle_mgr::instance().show_particle(ns_particle::particle_enum::GOLD_BLAST, pos.x, pos.y, NO_DELAY,
                                                      PARTICLE_SCALE);
  return make_reward(taken, pos.x, pos.y);
}

ns_reward::reward_data_ptr util_reward::get_reward_data(int32_t in_dungeon_lv, int32_t in_boss_ingredient_index) {
  const ns_dungeon::dungeon_data* data = ns_dungeon::dungeon_mgr::instance().get_data(ns_dungeon::current_scene_index());
  const auto* rows = data != nullptr ? data->get_reward_item(in_dungeon_lv) : nullptr;
  if (rows == nullptr) return nullptr;
  for (const auto& row : *rows)
    if (row && row->type() == ns_reward::reward_enum::BOSS_INGREDIENT && row->index() == in_boss_ingredient_index)
      return row->reward_data();
  return nullptr;
}

}  // namespace ns_scene_dungeon_boss
