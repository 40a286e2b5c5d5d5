#pragma once
// The units of one side and one unit type: hands out ids from the list's own
// range (its default id + 1, 2, ...), takes a hidden unit of the kind from the
// pool or has its factory make one, names, shows and announces it, and keeps
// the ids of its units in the battle in announcement order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/shared_enums.h"
#include "units/unit_factory.h"
#include "units/unit_make_data.h"

namespace ns_unit {

class unit;
class unit_revival_data;

class unit_list_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.unit_list_abstract";
  using team_type = ns_team::team_enum::team_type;

  unit_list_abstract(team_type in_team, int32_t in_item_default_id, unit_enum::unit_type in_unit_type);
  virtual ~unit_list_abstract() = default;

  virtual void init();
  virtual void dispose();

  // The next id of the list's range.
  int32_t next_item_id() { return ++item_last_id_; }
  // None without make data or when neither pool nor factory gives a unit.
  unit* make_item(const unit_make_data* in_make_data, bool in_is_dispatch, bool in_need_reset_detail);
  unit* make_item_internal(const unit_make_data& in_make_data);
  // Brings a unit back from a revival record with the make data the per-type
  // list built: made and reset, placed, revived (keeping the old id when it
  // is free), announced and started in the battle.
  bool revival_internal(const unit_make_data* in_make_data, unit_revival_data* io_revival_data);
  // "{m|e|n}_{file}_{id}"; nothing without unit or file name.
  static bool set_instance_name(unit* in_unit);

  bool add_unit_id(int32_t in_id);
  bool remove_unit_id(int32_t in_id);
  int32_t get_unit_id(int32_t in_position) const;
  int32_t unit_count() const { return static_cast<int32_t>(unit_id_items_ ? unit_id_items_->size() : 0); }
  // Living units made by that unit, of that make type (NONE: any) and kind index (below 0: any); 0 for a
  // maker id below 0.
  int32_t get_unit_count_using_maker_id(int32_t in_maker_id, int32_t in_unit_index,
                                        unit_enum::make_type in_make_type) const;
  // Every living unit of that kind index and maker dies directly, outside the dead list and without its
  // before-dead abilities; true when one did; false when either value is below 0.
  bool remove_item_using_index_and_maker_id(int32_t in_unit_index, int32_t in_maker_id) const;
  void reset_init();
  void reset_last_item_id() { item_last_id_ = item_default_id_; }

  bool is_battle_enabled() const { return is_battle_enabled_; }
  void set_battle_enabled(bool in_value) { is_battle_enabled_ = in_value; }
  team_type team() const { return team_; }
  unit_enum::unit_type unit_type() const { return unit_type_; }

 protected:
  std::unique_ptr<unit_factory> factory_;

 private:
  // The list's living units made by that unit, through the side.
  std::vector<unit*> living_units_of_maker(int32_t in_maker_id) const;

  std::optional<std::vector<int32_t>> unit_id_items_;
  team_type team_;
  int32_t item_last_id_;
  int32_t item_default_id_;
  bool is_battle_enabled_ = true;
  unit_enum::unit_type unit_type_;
};

}  // namespace ns_unit
