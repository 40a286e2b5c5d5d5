#pragma once
// One part of a side's team-wide buffs in one battle scene (the heroes', the
// cards', ...): one entry per distinct target description, in order of first
// use, and the rule that says which entries reach a unit.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "combat/global_buff_ability_data.h"
#include "combat/global_buff_enum.h"

namespace ns_ability {
class ability_stat_data;
}

namespace ns_global_buff {

class global_buff_ability {
 public:
  static constexpr const char* TAG = "ns_global_buff.global_buff_ability";
  using container_list = std::vector<const ns_ability::ability_container*>;

  explicit global_buff_ability(global_buff_enum::part in_part) : type_(in_part), buff_type_(buff_type_of(in_part)) {}

  void reset() { items_.clear(); }
  // The adding rules; false when the ability is not stored.
  bool add(const ns_ability::ability_stat_data& in_data, int32_t in_scene_index, const global_buff_maker& in_maker);
  bool add_internal(const global_buff_target_data& in_target, const ns_ability::ability_stat_data& in_data,
                    int32_t in_maker_team, int32_t in_maker_unit_id);
  global_buff_ability_data* get_item(const global_buff_target_data& in_target);
  // Takes the unit's abilities out of every entry (the entries stay).
  bool remove_ability(int32_t in_team, int32_t in_unit_id);
  static bool is_enable_dungeon(int32_t in_ability_index, int32_t in_scene_index);

  // The containers of the entries that reach the unit; none when the part has no entries.
  std::optional<container_list> get_data_list(const global_buff_unit_query& in_unit) const;
  float get_ratio(int32_t in_ability_index, const global_buff_unit_query& in_unit) const;
  const ns_ability::ability_stat_data* get_ability_stat_data(int32_t in_ability_index,
                                                             const global_buff_unit_query& in_unit) const;
  static bool is_proper_type(const global_buff_unit_query& in_unit, const global_buff_target_data& in_entry);
  static bool is_proper_unit(int32_t in_unit_type, int32_t in_unit_index, int32_t in_entry_type,
                             int32_t in_entry_index);
  static bool is_proper_pos_type(int32_t in_value, int32_t in_entry_value);
  // The entry's value is -1 or equal.
  static bool is_proper(int32_t in_value, int32_t in_entry_value) {
    return in_entry_value == -1 || in_entry_value == in_value;
  }

  global_buff_enum::part type() const { return type_; }
  int32_t buff_type() const { return buff_type_; }
  const std::vector<std::unique_ptr<global_buff_ability_data>>& items() const { return items_; }

 private:
  global_buff_enum::part type_;
  int32_t buff_type_;
  std::vector<std::unique_ptr<global_buff_ability_data>> items_;
};

}  // namespace ns_global_buff
