#pragma once
// What the placement rules need of a side beside its anchors: the opposing
// side's anchors and battle type, its units by tower and by maker, the
// party slots, and the count of objects of each index placed since the
// last build. The side's util team implements it.
#include <cstdint>
#include <vector>

#include "battle/sides/team_battle_type.h"
#include "battle/sides/team_pos_anchor.h"

namespace ns_unit {
class unit;
}

namespace ns_team {

class pos_side {
 public:
  virtual ~pos_side() = default;

  virtual int get_team_type() const = 0;
  virtual int battle_type() const = 0;
  virtual team_pos_anchor& pos_anchor() = 0;
  virtual const team_pos_anchor& pos_anchor() const = 0;
  // The opposing side's battle type and anchors (NONE and the defaults without one).
  virtual int opponent_battle_type() const = 0;
  virtual team_pos_anchor opponent_pos_anchor() const = 0;
  // The side's units standing on that tower, in the order the side received them.
  virtual std::vector<ns_unit::unit*> get_unit_list_using_tower_id(int32_t in_tower_id) const = 0;
  // The side's soldiers made by that unit; none for a negative id.
  virtual std::vector<ns_unit::unit*> get_soldiers_using_maker_id(int32_t in_maker_id) const = 0;
  // The hero's slot in the side's party set of that scene (current set); -1 when not placed.
  virtual int32_t get_party_slot(int32_t in_scene, int32_t in_hero_index) const = 0;
  // How many objects of that index were placed before this one; counts it.
  virtual int32_t count_game_obj_placed(int32_t in_game_obj_index) = 0;
};

// The common final steps of every rule.
class team_pos_set {
 public:
  static constexpr float GROUND_Y_BTM = -2.0f;
  static constexpr float GROUND_Y_TOP = 0.6f;
  static constexpr float SKY_Y_BTM = 1.3f;
  static constexpr float SKY_Y_TOP = 3.0f;
  // A y above this asks refresh_pos_unit_internal to choose y.
  static constexpr float CHOOSE_Y = 900.0f;

  // A ground unit's y kept in [-2, 0.6]; x and y set; the cell refreshed.
  static bool refresh_pos_unit(ns_unit::unit* in_unit, float in_x, float in_y);
  // The computer's last step: an immobile unit past the crystal is drawn
  // back in front of it; y chosen when asked (boss -0.7, sky or ground band);
  // then the vertical field check and the cell refresh.
  static bool refresh_pos_unit_internal(const pos_side& in_side, ns_unit::unit* in_unit, float in_x, float in_y);
  // The y the last step chooses: -0.7 for a boss, else a random y of its band.
  static float choose_y(const ns_unit::unit* in_unit);
  static float random_ground_y();
  static bool is_ground(const ns_unit::unit* in_unit);
  static bool is_sky(const ns_unit::unit* in_unit);
  static bool is_boss(const ns_unit::unit* in_unit);
  // The vertical field check and the cell refresh, after a rule set x and y.
  static bool finish(ns_unit::unit* in_unit);
  // x drawn again in front of the crystal for a unit that cannot move and stands past it.
  static float keep_immobile_before_crystal(const pos_side& in_side, const ns_unit::unit* in_unit, float in_x);
};

}  // namespace ns_team
