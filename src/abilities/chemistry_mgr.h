#pragma once
// The chemistry of both sides: computes a party set's result and keeps the
// last one of each side. A cache hit hands out the stored object itself, so
// callers share it read-only.
#include <cstdint>
#include <memory>

#include "abilities/chemistry_data.h"
#include "abilities/chemistry_util_buff.h"
#include "abilities/chemistry_util_calc.h"

namespace ns_chemistry {

class chemistry_mgr {
 public:
  static chemistry_mgr& instance();

  // The side's cached result when its key matches and not forced; else a new
  // result, stored as the side's current one (null included). Teams other
  // than my and enemy team get null and store nothing.
  std::shared_ptr<const chemistry_data> calc_chemistry(int32_t in_team, int32_t in_scene, int32_t in_stage_index,
                                                       int32_t in_set_index, bool in_is_force);
  // The side's cached result for the key (set -1: the side's current set;
  // my team's guild-region stages use set -1), or null.
  std::shared_ptr<const chemistry_data> get_data(int32_t in_team, int32_t in_scene, int32_t in_stage_index,
                                                 int32_t in_set_index) const;

  static int32_t get_line_score(chemistry_enum::line_type in_type) { return util_calc::get_line_score(in_type); }
  static int32_t get_slot_score(chemistry_enum::slot_buff_type in_type) { return util_calc::get_slot_score(in_type); }
  static float get_slot_buff(chemistry_enum::slot_buff_type in_type) { return util_calc::get_slot_buff(in_type); }
  static float get_team_buff(chemistry_enum::team_buff_type in_type) { return util_calc::get_team_buff(in_type); }
  static int32_t get_total_line_score(const chemistry_data* in_data, int32_t in_slot) {
    return util_calc::get_total_line_score(in_data, in_slot);
  }

  // Installs the side's team HP buff for the scene.
  bool refresh_global_buff(int32_t in_scene, int32_t in_team, bool in_need_force);
  // The same for my team in the current battle scene for parties.
  bool refresh_global_buff(bool in_is_force);

  const std::shared_ptr<const chemistry_data>& data_my() const { return data_my_; }
  const std::shared_ptr<const chemistry_data>& data_enemy() const { return data_enemy_; }

  // Forgets both sides' results and the refreshed scenes (tests, new login).
  void reset();

 private:
  chemistry_mgr() = default;
  const std::shared_ptr<const chemistry_data>* side_data(int32_t in_team) const;
  int32_t resolve_set_index(int32_t in_team, int32_t in_scene, int32_t in_stage_index, int32_t in_set_index) const;

  std::shared_ptr<const chemistry_data> data_my_;
  std::shared_ptr<const chemistry_data> data_enemy_;
  util_calc util_calc_;
  util_buff util_buff_;
};

}  // namespace ns_chemistry
