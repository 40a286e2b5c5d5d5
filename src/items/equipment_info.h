#pragma once
// One owned item of equipment (or one a screen shows before it is owned): a
// catalogue row with an inventory index, a reinforcement level, lock and new
// flags and the stats and ability rolled for this copy. A hidden item has no
// catalogue row yet, only the base row it belongs to.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "abilities/stat_obj_info.h"
#include "items/equipment_enum.h"

namespace ns_equipment {

class equipment_data;
class equipment_base_data;

class equipment_info : public ns_stat_obj::stat_obj_info {
 public:
  static constexpr std::string_view TAG = "ns_equipment.equipment_info";

  // A normal item at level 0 with its rows looked up; no lists yet.
  equipment_info(int32_t in_inventory_index, int32_t in_equipment_index);
  // An item read from the server or a hidden one (base index 0 or more);
  // only a hidden item looks its base row up here.
  equipment_info(int32_t in_inventory_index, int32_t in_equipment_index, int32_t in_hidden_base_index);

  bool toggle_lock() override;
  std::string name() const override;
  int name_sub_type() const override;

  int set_data();
  int set_equipment_data();
  int set_equipment_base_data();
  // Level, equipment index, hidden base index and deep copies of the lists.
  int clone(const equipment_info* in_src);
  int load_from_server(int32_t in_lv, int32_t in_fail_count, bool in_is_lock, bool in_is_new);
  int load_stat_from_server(const ns_unit::stat_data* in_stat);
  int load_ability_from_server(int32_t in_ability_index, float in_ratio, float in_probability, float in_duration,
                               float in_cooltime);
  int make_all_stat();
  int stat_reset_all();
  int ability_reset();
  int stat_reset_value();
  // The ability at that list position raised to the item's reinforcement
  // level by the row's ability template; none without row, ability or template.
  std::optional<ns_ability::ability_stat_data> get_ability_using_level(int in_list_index) const;
  // Turns a hidden item into a normal one of a row of the same base.
  int set_analyze(int32_t in_equipment_index);
  bool check_exception();

  int32_t equipment_index() const { return obj_index(); }
  int32_t base_index_for_hidden() const { return base_index_for_hidden_; }
  const std::shared_ptr<equipment_data>& data() const { return data_; }
  const std::shared_ptr<equipment_base_data>& base_data() const { return base_data_; }
  int32_t base_index() const;
  equipment_enum::type type() const;
  equipment_enum::sub_type sub_type() const;
  equipment_enum::grade grade() const;
  int total_stat_size() const;
  bool is_unique() const;
  bool is_hidden() const { return base_index_for_hidden_ >= 0; }
  int32_t boss_ingredient_index_for_reinforcement() const;

 private:
  void replace_stats(std::unique_ptr<stat_list> in_list);
  void replace_abilities(std::unique_ptr<ability_list> in_list);

  std::shared_ptr<equipment_data> data_;
  std::shared_ptr<equipment_base_data> base_data_;
  int32_t base_index_for_hidden_ = -1;
};

}  // namespace ns_equipment
