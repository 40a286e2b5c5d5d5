#pragma once
// The fixed growth table: which star or awakening step opens a soldier slot
// or one of the hero's own growth abilities. Built in code, not read from data.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/battle_enums.h"
#include "heroes/hero_data.h"

namespace ns_unit::hero {

class hero_info;

class util_grow {
 public:
  using grow_type = hero_enum::grow_type;
  using grow_result = hero_enum::grow_result;
  using list_type = std::vector<hero_grow_data>;

  util_grow() { init(); }

  // A new list with the six rows.
  void init();
  // Refused for result or grow type NONE, a level below 1, or no list.
  bool add_item(grow_type in_type, int32_t in_lv, grow_result in_result, int32_t in_sub_index);
  // The first row of that step and level, or null.
  const hero_grow_data* get_item(grow_type in_type, int32_t in_lv) const;
  // The first row of that result and sub index, or null.
  const hero_grow_data* get_item(grow_result in_result, int32_t in_sub_index) const;
  // That row's result, or NONE.
  grow_result get_grow_result(grow_type in_type, int32_t in_lv) const;
  const list_type* items() const { return items_.get(); }

  // Slot 0 is always open to a hero; a slot without a row never opens.
  bool is_soldier_slot_unlock(const hero_info* in_info, int32_t in_slot) const;

 private:
  std::unique_ptr<list_type> items_;
};

}  // namespace ns_unit::hero
