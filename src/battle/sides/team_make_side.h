#pragma once
// What unit making, the reserved-list builders and placement need of a
// battle side. The two sides implement it beside team_abstract (the same
// `battle_type` and `get_team_type` signatures serve both).
#include <cstdint>

#include "battle/sides/reserved_item_list.h"
#include "battle/sides/reserved_record_maker.h"
#include "battle/sides/team_battle_type.h"
#include "frame/battle_enums.h"

namespace ns_unit {
class unit;
class unit_list_abstract;
}  // namespace ns_unit
namespace ns_card::obj {
class card_list;
}

namespace ns_team {

class pos_side;

class make_side {
 public:
  virtual ~make_side() = default;

  virtual int get_team_type() const = 0;
  // team_battle_type: OFFENSE 0, DEFENSE 1, NONE -1.
  virtual int battle_type() const = 0;
  virtual reserved_item_list& reserved_items() = 0;
  // Null when the side has none; builders then append nothing.
  virtual reserved_record_maker* record_maker() = 0;
  // The side's units (the made ones, not the reserved records).
  virtual int32_t get_unit_count() const = 0;
  // The side's list of that unit type; null when none is registered.
  virtual ns_unit::unit_list_abstract* get_unit_list(ns_unit::unit_enum::unit_type in_type) const = 0;
  // Places a unit just made; the count includes it, the total adds the
  // records still reserved. False when the unit was left where it was made.
  virtual bool refresh_pos_unit(ns_unit::unit* in_unit, int32_t in_unit_count, int32_t in_total_count) = 0;
  // The side's util team as the placement rules see it; null without one.
  virtual pos_side* get_pos_side() = 0;
  // The side's battle cards; null without a card list.
  virtual ns_card::obj::card_list* get_card_list() const = 0;
  virtual bool get_is_defense_line_exist() const = 0;
};

}  // namespace ns_team
