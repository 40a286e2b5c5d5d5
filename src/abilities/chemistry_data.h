#pragma once
// The chemistry of one party set: each hero's slot result in the order the
// slots were computed, the lines between them, and the team score. Keyed by
// team, scene, stage and set.
#include <cstdint>
#include <memory>
#include <vector>

#include "abilities/chemistry_items.h"
#include "frame/data_struct.h"

namespace ns_chemistry {

class chemistry_data {
 public:
  chemistry_data(int32_t in_team, int32_t in_scene, int32_t in_stage_index, int32_t in_set_index)
      : team_(in_team), scene_(in_scene), stage_index_(in_stage_index), set_index_(in_set_index) {}
  chemistry_data() = default;

  int32_t team() const { return team_; }
  int32_t scene() const { return scene_; }
  int32_t stage_index() const { return stage_index_; }
  int32_t set_index() const { return set_index_; }
  int32_t team_score() const { return team_score_; }
  void set_team_score(int32_t in_value) { team_score_ = in_value; }
  const std::vector<int32_t>& slot_index_list() const { return slot_items_.index_list(); }
  const std::vector<chemistry_line_data>& line_items() const { return line_items_; }
  chemistry_enum::team_buff_type team_buff_type() const { return team_buff_type_of(team_score_); }

  // The team buff type a score earns.
  static chemistry_enum::team_buff_type team_buff_type_of(int32_t in_team_score);

  // The slot's result; null for -1 or an uncomputed slot.
  const chemistry_slot_data* get_slot_item(int32_t in_slot) const;
  // The first slot result, in computed order, that holds the hero.
  const chemistry_slot_data* get_slot_item_using_hero(int32_t in_hero_index) const;
  // The line joining the two slots in either order; null when none.
  const chemistry_line_data* get_line_item(int32_t in_slot_a, int32_t in_slot_b) const;
  // The hero's slot buff type; NONE for -1 or a hero not in the result.
  chemistry_enum::slot_buff_type get_slot_buff_type(int32_t in_hero_index) const;

  // Refused for buff type NONE, hero -1 or a slot already computed.
  bool add_slot_item(int32_t in_slot, int32_t in_hero_index, chemistry_enum::slot_buff_type in_buff_type);
  // Refused for line type NONE, a slot -1 or two slots already joined.
  bool add_line_item(int32_t in_slot_a, int32_t in_slot_b, chemistry_enum::line_type in_line_type);

 private:
  data_struct<int32_t, std::shared_ptr<chemistry_slot_data>> slot_items_;
  std::vector<chemistry_line_data> line_items_;
  int32_t team_score_ = -1;
  int32_t team_ = -1;
  int32_t scene_ = -1;
  int32_t stage_index_ = -1;
  int32_t set_index_ = -1;
};

}  // namespace ns_chemistry
