#pragma once
// Stat rows: icon, name and value (stat_item), the same with a signed,
// coloured difference (stat_item_diff); stat_item_base holds what they share.
#include <cstdint>
#include <string_view>

#include "abilities/stat_detail_data.h"
#include "abilities/stat_symbol.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_stat {

class stat_item_base : public engine::component {
 public:
  void set_symbol_ref(stat_symbol* in_symbol) { symbol_ = in_symbol; }
  void set_txt_name(engine::text* in_txt) { txt_name_ = in_txt; }
  void set_txt_value(engine::text* in_txt) { txt_value_ = in_txt; }

  // Does nothing; true.
  bool reset() { return true; }
  bool set_symbol(int32_t in_stat_index);
  bool set_name(int32_t in_stat_index);
  bool set_value(int32_t in_stat_index, float in_value, bool in_is_using_sec_attack_speed,
                 bool in_is_using_percent_move_speed);
  bool set_text_value(std::string_view in_str);

 protected:
  // Icon, name and the value text "???".
  bool set_info_hidden_base(int32_t in_stat_index);
  engine::ref<stat_symbol> symbol_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_value_;
};

class stat_item : public stat_item_base {
 public:
  static constexpr std::string_view TAG = "stat.stat_item";

  // Icon, name and the given value; false for stat -1.
  bool set_info(int32_t in_stat_index, float in_value, bool in_is_using_sec_attack_speed,
                bool in_is_using_percent_move_speed);
  // The same with the unit's value for viewing; false also without the stats.
  bool set_info(int32_t in_stat_index, const ns_stat_detail::unit_stat_view* in_unit_stat,
                bool in_is_using_sec_attack_speed, bool in_is_using_percent_move_speed);
  bool set_info_hidden(int32_t in_stat_index) { return set_info_hidden_base(in_stat_index); }
};

class stat_item_diff : public stat_item_base {
 public:
  static constexpr std::string_view TAG = "stat.stat_item_diff";

  void set_txt_diff(engine::text* in_txt) { txt_diff_ = in_txt; }
  engine::game_object* get_game_obj() const { return owner(); }

  // Shows the next value and the difference next - current.
  bool set_info(int32_t in_stat_index, float in_current_value, float in_next_value, bool in_is_using_sec_attack_speed,
                bool in_is_using_percent_move_speed);
  bool set_info_using_diff(int32_t in_stat_index, float in_value, float in_diff_value,
                           bool in_is_using_sec_attack_speed, bool in_is_using_percent_move_speed);
  // Hides the text for a difference below 0.001; else "(+x)" or "(-x)" in
  // the better or worse colour.
  bool set_diff(int32_t in_stat_index, float in_diff_value, bool in_is_using_sec_attack_speed,
                bool in_is_using_percent_move_speed);
  bool set_info_hidden(int32_t in_stat_index);

  // The coloured difference text (shared with the stat detail pages).
  static std::string str_diff(int32_t in_stat_index, float in_diff_value, bool in_is_using_sec_attack_speed,
                              bool in_is_using_percent_move_speed);

 private:
  engine::ref<engine::text> txt_diff_;
};

}  // namespace ns_stat
