#pragma once
// The two sides' hero lists: the player's from unit id 0, the opponent's
// from 1000, so the ids never meet.
#include "heroes/hero_list_abstract.h"

namespace ns_unit::hero {

class my_hero_list final : public hero_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.hero.my_hero_list";
  my_hero_list() : hero_list_abstract(ns_team::team_enum::MY_TEAM, 0) { my_hero_list::init(); }

  // Made with force: neither a full party nor ownership refuses it.
  std::optional<hero_make_data> make_data_during_battle(int32_t in_hero_index) override {
    return make_data(in_hero_index, false, true, -1);
  }
  // From the owned record without force: refused while 7 stand, for a hero
  // already standing or one the player does not own.
  std::optional<hero_make_data> make_revival_data(const unit_revival_data& in_revival_data) override;
};

class enemy_hero_list final : public hero_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.hero.enemy_hero_list";
  enemy_hero_list() : hero_list_abstract(ns_team::team_enum::ENEMY_TEAM, 1000) { enemy_hero_list::init(); }

  // Only in PvP scenes, from the opponent's record.
  std::optional<hero_make_data> make_data_during_battle(int32_t in_hero_index) override;
  // In PvP from the opponent's record without force; elsewhere the levels
  // the dead hero had.
  std::optional<hero_make_data> make_revival_data(const unit_revival_data& in_revival_data) override;
  // Refused for a negative tower id or floor.
  std::optional<hero_make_data> make_tower_data(int32_t in_hero_index, int32_t in_lv, int32_t in_tower_id,
                                                int32_t in_tower_floor);
};

}  // namespace ns_unit::hero
