#pragma once
// The battlefield object kinds an object template may carry: the crystal,
// the defence line and the drum add nothing; the defence tower starts the
// team-wide attack tutorial at its first hit; the cube root carries its
// tower's hp and loses floors with it; the ghost copies a unit in black.
#include <cstdint>

#include "units/game_obj.h"

namespace ns_unit::game_obj {

class game_obj_crystal final : public game_obj {};
class game_obj_defense_line final : public game_obj {};
class game_obj_drum final : public game_obj {};

class game_obj_defense_tower final : public game_obj {
 public:
  bool reset(bool in_need_reset_detail) override;
  // The first hit after a reset on the enemy side outside PvP starts the tutorial.
  bool do_after_hurt(unit* in_from) override;

 private:
  bool did_check_tuto_after_hurt_ = false;
};

class game_obj_defense_cube final : public game_obj {
 public:
  static constexpr const char* TAG = "ns_unit.game_obj.game_obj_defense_cube";
  static constexpr float GAUGE_FLOOR_STEP = -0.3f;

  bool is_defense_cube() const override { return true; }
  // The root carries the hp of every floor.
  int32_t get_default_hp(int32_t in_hp) const override;
  bool reset_gauge_pos() override;
  // Floors fall as the root's hp crosses the bands of 1 / (highest floor + 1).
  bool sub_hp(int32_t in_value) override;
  // Ceiling of (hp / max hp) / band share, at least 0.
  static int32_t floor_band(int32_t in_hp, int32_t in_max_hp, int32_t in_floor_max);

 private:
  bool is_root() const;
};

class game_obj_ghost final : public game_obj {
 public:
  bool init(const unit_make_data* in_make_data, bool in_is_reuse) override;
  bool reset(bool in_need_reset_detail) override;
  bool set_stat_using_stat_ratio(const game_obj_data& in_row) override;
  engine::color default_color() const override { return {0.0f, 0.0f, 0.0f, 1.0f}; }
};

}  // namespace ns_unit::game_obj
