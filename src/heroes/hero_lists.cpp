/*
 * Settles where each side's make data comes from: the owned record, the dead hero's own levels or
 * a plain level. The opponent's answers depend on whether the current scene is PvP.
 */
#include "heroes/hero_lists.h"

#include "frame/scene_mgr.h"
#include "units/unit_revival_data.h"

namespace ns_unit::hero {

namespace {

bool is_pvp_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  // Without a scene manager the scene counts as not PvP.
  return scenes != nullptr && scenes->is_current_scene_pvp();
}

bool is_revivable(const unit_revival_data& in_revival_data) {
  return in_revival_data.is_valid() && in_revival_data.unit_index_ != hero_enum::NONE;
}

}  // namespace

std::optional<hero_make_data> my_hero_list::make_revival_data(const unit_revival_data& in_revival_data) {
  if (!is_revivable(in_revival_data)) return std::nullopt;
  return make_data(in_revival_data.unit_index_, false, false, -1);
}

std::optional<hero_make_data> enemy_hero_list::make_data_during_battle(int32_t in_hero_index) {
  if (!is_pvp_scene()) return std::nullopt;
  // Force is on, so an opponent hero without a record still appears, at level 1 with star 1.
  return make_data(in_hero_index, false, true, -1);
}

std::optional<hero_make_data> enemy_hero_list::make_revival_data(const unit_revival_data& in_revival_data) {
  if (!is_revivable(in_revival_data)) return std::nullopt;
  if (is_pvp_scene()) return make_data(in_revival_data.unit_index_, false, false, -1);
  // Outside PvP the hero store is not consulted, so neither a full list nor a hero already
  // standing refuses the revival.
  return make_data(in_revival_data.unit_index_, in_revival_data.lv_, in_revival_data.awakening_lv_,
                   in_revival_data.transcedence_lv_, in_revival_data.star_);
}

std::optional<hero_make_data> enemy_hero_list::make_tower_data(int32_t in_hero_index, int32_t in_lv,
                                                               int32_t in_tower_id, int32_t in_tower_floor) {
  // Tested before make_data, so a refused call draws no unit id.
  if (in_tower_id < 0 || in_tower_floor < 0) return std::nullopt;
  auto data = make_data(in_hero_index, in_lv);
  if (!data) return std::nullopt;
  data->set_tower_id(in_tower_id);
  data->set_tower_floor(in_tower_floor);
  return data;
}

}  // namespace ns_unit::hero
