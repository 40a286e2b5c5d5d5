#pragma once
// The enemy entry row's two unit selectors: the unit type dropdown (the six
// kinds a stage places, captioned by their language keys) and the unit
// index field, whose caption is the unit's name with a short suffix that
// tells look-alike kinds apart and marks bosses and elites.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frame/battle_enums.h"
#include "tools/map_tool/tab_widgets.h"

namespace ns_map_tool::control::enemy::type {

using kind = ns_unit::unit_enum::unit_type;

class unit_type : public choice_list<kind> {
 public:
  // MONSTER, MONSTER_BIG, GAME_OBJ, HERO, SOLDIER, TOWER.
  static const std::vector<kind>& kinds();
  // -1 out of range or without a dropdown.
  kind select_unit_type() const { return selected(ns_unit::unit_enum::NONE); }
  void set_select_unit_type(kind in_type) { select(in_type); }
  // Selects MONSTER.
  void reset() { select(ns_unit::unit_enum::MONSTER); }

 protected:
  std::vector<std::pair<kind, std::string>> fill() const override;
  bool can_fill() const override;
  kind out_of_range() const override { return ns_unit::unit_enum::NONE; }
};

class unit_index : public index_field {
 public:
  int32_t select_unit_index() const { return select_index(); }
  // The base suffix of the kind and index, then "(보스)" for a boss or
  // "(정예)" for an elite monster, without a blank between them.
  static std::string get_unit_name_add(int32_t in_type, int32_t in_index);
  // The name, then a blank and the suffix when there is one.
  static std::string str_caption(int32_t in_type, int32_t in_index);

 protected:
  std::string make_caption(int32_t in_type, int32_t in_index) const override { return str_caption(in_type, in_index); }
};

}  // namespace ns_map_tool::control::enemy::type
