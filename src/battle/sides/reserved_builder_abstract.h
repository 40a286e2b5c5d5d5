#pragma once
// The reserved-list builders: each appends one mode's make records to a
// side's reserved list, in the order the units are to be made backwards
// (the record appended last is made first).
#include <cstdint>

#include "battle/sides/team_make_side.h"

namespace ns_team {

class util_make_reserved_abstract {
 public:
  static constexpr int32_t SQUAD_ID_DEFENSE_OBJ = 9998;
  virtual ~util_make_reserved_abstract() = default;

  // Fills the side's list; false when the mode's data cannot be read.
  virtual bool make(make_side& in_side) = 0;
  // Appends one battlefield object record; false when none was made.
  static bool make_defense_obj(make_side& in_side, int32_t in_index, int32_t in_lv, int32_t in_squad_id);
  // Appends that many monster records at one level; the number appended.
  static int32_t append_monsters(make_side& in_side, int32_t in_index, int32_t in_lv, int32_t in_count);
  // Crystal, defense line, upper and lower tower: the set of a defending party.
  static void make_party_defense_objs(make_side& in_side, int32_t in_lv);
  // Black ball (when asked), upper and lower ball tower: the set of a defending enemy army.
  static void make_army_defense_objs(make_side& in_side, int32_t in_lv, bool in_with_black_ball);
  static bool is_defense(const make_side& in_side);
};

}  // namespace ns_team
