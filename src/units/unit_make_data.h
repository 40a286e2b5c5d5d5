/*
 * Carries the values from which a unit is made or reused: the constructor fixes identity, levels,
 * side and origin, and only the tower values have setters. unit_list_abstract hands it to the
 * factory and to the unit's init, and uses the index to find a matching unit in the pool.
 */
#pragma once
// Everything a unit needs to be placed into a battle; the per-type make data
// add their own fields.

#include <cstdint>

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"

namespace ns_unit {

class unit_make_data {
 public:
  using team_type = ns_team::team_enum::team_type;

  // Values are stored as passed, without a check. Many neighbouring parameters are int32_t, so
  // swapped arguments still compile; keep to the order id, squad, index, levels, star.
  unit_make_data(unit_enum::unit_type in_unit_type, int32_t in_id, int32_t in_squad_id, int32_t in_index,
                 int32_t in_lv, int32_t in_awakening_lv, int32_t in_transcedence_lv, int32_t in_star,
                 team_type in_team, unit_enum::make_type in_make_type, int32_t in_maker_id, float in_live_duration)
      : unit_type_(in_unit_type), id_(in_id), squad_id_(in_squad_id), index_(in_index), lv_(in_lv),
        awakening_lv_(in_awakening_lv), transcedence_lv_(in_transcedence_lv), star_(in_star), team_(in_team),
        make_type_(in_make_type), maker_id_(in_maker_id), live_duration_(in_live_duration) {}
  // Per-type data derives from this class, so deleting one through a base pointer needs the
  // virtual destructor.
  virtual ~unit_make_data() = default;

  unit_enum::unit_type unit_type() const { return unit_type_; }
  int32_t id() const { return id_; }
  int32_t squad_id() const { return squad_id_; }
  int32_t index() const { return index_; }
  int32_t lv() const { return lv_; }
  int32_t awakening_lv() const { return awakening_lv_; }
  int32_t transcedence_lv() const { return transcedence_lv_; }
  int32_t star() const { return star_; }
  team_type team() const { return team_; }
  unit_enum::make_type make_type() const { return make_type_; }
  int32_t maker_id() const { return maker_id_; }
  float live_duration() const { return live_duration_; }
  int32_t tower_id() const { return tower_id_; }
  void set_tower_id(int32_t in_value) { tower_id_ = in_value; }
  int32_t tower_floor() const { return tower_floor_; }
  void set_tower_floor(int32_t in_value) { tower_floor_ = in_value; }
  int32_t tower_floor_max() const { return tower_floor_max_; }
  void set_tower_floor_max(int32_t in_value) { tower_floor_max_ = in_value; }

 private:
  unit_enum::unit_type unit_type_;
  int32_t id_;
  int32_t squad_id_;
  int32_t index_;
  int32_t lv_;
  int32_t awakening_lv_;
  int32_t transcedence_lv_;
  int32_t star_;
  team_type team_;
  unit_enum::make_type make_type_;
  // unit_mgr reads a maker id below 0 on a unit as having no maker.
  int32_t maker_id_;
  float live_duration_;
  // The tower values are not constructor arguments, so code that builds a tower has to set them
  // before the data is used.
  int32_t tower_id_ = -1;
  int32_t tower_floor_ = -1;
  int32_t tower_floor_max_ = -1;
};

}  // namespace ns_unit
