#pragma once
// One stat of a unit: its origin (base) value, the ratio and value buffs that
// act on it, and its current value, recomputed by the kind's formula after
// every change of its buffs. Arithmetic is single precision in a fixed order.
#include <cstdint>
#include <string>
#include <vector>

#include "abilities/maker_note.h"
#include "frame/battle_enums.h"
#include "frame/shared_enums.h"
#include "units/unit_stat_buff_info.h"

namespace ns_unit {

class stat_item_abstract {
 public:
  using buff_list_type = std::vector<unit_stat_buff_info>;
  static constexpr const char* TAG = "ns_unit.stat_item_abstract";

  virtual ~stat_item_abstract() = default;
  stat_item_abstract(const stat_item_abstract&) = delete;
  stat_item_abstract& operator=(const stat_item_abstract&) = delete;

  // The kind's formula: stores and answers the new current value.
  virtual float calc_value() = 0;
  // Folds the origin buff value and ratio into the origin, then calc_value.
  virtual float calc_origin_value() = 0;
  // Stores a one-time amount (kinds that add ratios store it as a ratio), then folds it in.
  virtual void buff_origin_value(float in_amount);

  stat_enum::index stat_index() const { return stat_index_; }
  float value() const { return *value_; }
  void set_value(float in_value) { *value_ = check_exception(in_value); }
  // Where the current value lives: the item's own slot, or (null for its
  // own again) its owner's table of its stats' values, which a unit's frame
  // reads without a hop to the item. The value moves with it.
  void set_value_slot(float* io_slot) {
    const float now = *value_;
    value_ = io_slot != nullptr ? io_slot : &own_value_;
    *value_ = now;
  }
  float value_int() const;
  float origin_value() const { return origin_value_; }
  void set_origin_value(float in_value);
  float origin_value_int() const;
  float origin_buff_value() const { return origin_buff_value_; }
  float origin_buff_ratio() const { return origin_buff_ratio_; }
  float min_value() const { return min_value_; }
  float max_value() const { return max_value_; }
  const buff_list_type& buff_list() const { return buff_list_; }
  const buff_list_type& buff_value_list() const { return buff_value_list_; }
  float total_buff_ratio() const { return get_total_value(buff_list_); }
  float total_buff_value() const { return get_total_value(buff_value_list_); }
  float infinity_buff_ratio() const { return get_buff_ratio(ns_buff::buff_enum::ID_TYPE_INFINITY); }
  float infinity_revise_buff_ratio() const { return get_buff_ratio(ns_buff::buff_enum::ID_TYPE_INFINITY_REVISE); }
  const std::string& unit_name() const { return unit_name_; }
  void set_unit_name(std::string in_name) { unit_name_ = std::move(in_name); }

  void init();
  int reset();
  // The bounds: a result of 0 or less is kept; a minimum or maximum of 0 or less is no bound.
  float check_exception(float in_value) const;

  int buff(float in_ratio, int32_t in_id, stat_enum::buff_type in_buff_type, ns_team::team_enum::team_type in_maker_team,
           int32_t in_maker_unit_id);
  int buff_value(float in_value, int32_t in_id, stat_enum::buff_type in_buff_type,
                 ns_team::team_enum::team_type in_maker_team, int32_t in_maker_unit_id);
  bool is_exist_buff(int32_t in_id, const buff_list_type& in_list) const;
  int restore(int32_t in_id);
  // Removes the first ratio buff with exactly this ratio.
  int restore_using_ratio(float in_ratio);
  // The id of the first ratio buff with exactly this ratio; -1 when none.
  int32_t get_id_using_value(float in_ratio) const;

  float get_buff_ratio(int32_t in_id) const;
  float get_buff_value(int32_t in_id) const;
  // The sum of the list without permanent corrections.
  static float get_total_value(const buff_list_type& in_list);
  // The sum of the value list of one source; every source for BUFF_NONE.
  float get_total_buff_using_value(stat_enum::buff_type in_buff_type) const;
  // The sum of the permanent corrections of the ratio list.
  float revise_buff_ratio() const;
  // The formula terms in one walk of each list: ratios and amounts without
  // permanent corrections, and the corrections of the ratio list.
  struct buff_terms {
    float ratio = 0.0f;
    float revise = 0.0f;
    float value = 0.0f;
  };
  buff_terms terms() const;

  int reset_buff(bool in_is_except_global_buff, bool in_is_calc_value);
  // Removes the permanent buffs of that maker (team NONE / negative id: any); no recomputation.
  bool remove_buff_infinity(ns_team::team_enum::team_type in_maker_team, int32_t in_maker_unit_id);
  int buff_origin_ratio(float in_ratio);
  void add_buff_origin_value(float in_amount);
  void add_buff_origin_ratio(float in_ratio);
  int clone(const stat_item_abstract* in_src);
  static void clone_buff_list(const buff_list_type& in_src, buff_list_type& out_target);
  float refresh() { return calc_value(); }
  // How many permanent (maker-tagged) buffs the lists hold: lets a maker's removal skip empty items.
  int32_t infinity_count() const { return infinity_count_; }
  // A counter the owner keeps over all its items; the item adds its own changes to it,
  // and reports the maker of each permanent buff it takes to the owner's note.
  void set_infinity_owner(int32_t* io_owner_count, const ns_ability::maker_note* in_owner_note) {
    owner_infinity_count_ = io_owner_count;
    owner_note_ = in_owner_note;
  }
  // Reports the maker of every permanent buff held.
  void note_infinity_makers() const;

  static float convert_to_int(float in_value);

 protected:
  stat_item_abstract(stat_enum::index in_index, float in_min, float in_max);

  // Stores the clamped result as the current value.
  float store_value(float in_result);
  // Stores the clamped result as origin and current value, then recomputes.
  float store_origin_value(float in_result);
  void store_origin_buff_value(float in_amount) { origin_buff_value_ = in_amount; }
  void store_origin_buff_ratio(float in_ratio) { origin_buff_ratio_ = in_ratio; }

 private:
  bool push(buff_list_type& io_list, float in_ratio, int32_t in_id, stat_enum::buff_type in_buff_type,
            ns_team::team_enum::team_type in_maker_team, int32_t in_maker_unit_id);
  int remove_buff(int32_t in_id);
  // Recounts the permanent buffs after the lists changed and tells the owner the difference.
  void recount_infinity();

  stat_enum::index stat_index_ = stat_enum::NONE;
  float own_value_ = 0.0f;
  float* value_ = &own_value_;
  float origin_value_ = 0.0f;
  float origin_buff_value_ = 0.0f;
  float origin_buff_ratio_ = 0.0f;
  buff_list_type buff_list_;
  buff_list_type buff_value_list_;
  float min_value_ = 0.0f;
  float max_value_ = -1.0f;
  std::string unit_name_;
  int32_t infinity_count_ = 0;
  int32_t* owner_infinity_count_ = nullptr;
  const ns_ability::maker_note* owner_note_ = nullptr;
};

}  // namespace ns_unit
