#pragma once
// The runtime record of one battle unit: identity, levels, hp and curse (in
// protected values), placement and grid cell, combat constants copied from
// its static row, bullet kinds and damage-over-time entries. It holds only
// the small rules below: the clamps (curse 0..100, reach 0..10000, extra
// reach 0..5), the hp resets and the cell rule.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/data_struct.h"
#include "frame/encrypt_obj.h"
#include "frame/rect.h"
#include "frame/shared_enums.h"
#include "units/hurt_dps_data.h"
#include "units/unit_bullet_info.h"
#include "units/unit_skill_data.h"

namespace ns_unit {

struct unit_base_stat;
class unit_make_data;

class unit_data {
 public:
  static constexpr const char* TAG = "ns_unit.unit_data";
  static constexpr float RANGE_OFFSET_LIMIT = 10000.0f;
  static constexpr float RANGE_OFFSET_ADD_LIMIT = 5.0f;

  unit_data() { init(); }
  virtual ~unit_data() = default;

  bool init();
  virtual void dispose();
  // Every placement into a battle.
  void reset();

  void set_name_info(std::string in_name, int32_t in_name_sub_type);
  bool set_lv_info(int32_t in_lv, int32_t in_awakening_lv, int32_t in_transcedence_lv, int32_t in_star);
  bool set_base_stat_info(const unit_base_stat* in_base_stat, int32_t in_unit_sub_type);
  // Identity, levels and placement of a make record; false without levels.
  bool set_make_info(const unit_make_data& in_make_data);
  bool set_bullet_info(const std::vector<unit_bullet_info>* in_list);
  void set_skill_info(const unit_base_stat& in_base_stat);
  const unit_skill_data& skill_data() const { return skill_data_; }
  int32_t skill_index() const { return skill_data_.index; }
  float skill_cooltime() const { return skill_data_.cooltime; }

  // Hp, curse, levels: a dropped holder reads 0 (hp), -1 (curse, levels).
  int32_t hp() const { return hp_e_ ? hp_e_->get_value() : 0; }
  void set_hp(int32_t in_value);
  int32_t max_hp() const { return max_hp_e_ ? max_hp_e_->get_value() : 0; }
  void set_max_hp(int32_t in_value);
  int32_t prev_hp() const { return prev_hp_; }
  bool is_max_hp() const { return hp() >= max_hp(); }
  void reset_hp(int32_t in_value);
  int32_t curse() const { return curse_e_ ? curse_e_->get_value() : -1; }
  void set_curse(int32_t in_value);
  void reset_curse(int32_t in_value) { set_curse(in_value > 0 ? in_value : 0); }
  bool is_max_curse() const { return curse() > unit_enum::MAX_CURSE - 1; }
  int32_t lv() const { return read(lv_e_); }
  int32_t awakening_lv() const { return read(awakening_lv_e_); }
  int32_t transcedence_lv() const { return read(transcedence_lv_e_); }
  int32_t star() const { return read(star_e_); }

  // Reach and skill counts.
  float range_offset() const { return range_offset_ + range_offset_add_; }
  float range_offset_add() const { return range_offset_add_; }
  void set_range_offset_add(float in_value);
  bool has_enough_skill_count() const { return max_use_skill_count_ < 1 || use_skill_count_ < max_use_skill_count_; }
  int32_t use_skill_count() const { return use_skill_count_; }
  void set_use_skill_count(int32_t in_value) { use_skill_count_ = in_value; }
  int32_t max_use_skill_count() const { return max_use_skill_count_; }
  void set_max_use_skill_count(int32_t in_value) { max_use_skill_count_ = in_value; }

  // Rectangles and home.
  const std::optional<ns_rect::rect_center>& rect() const { return rect_; }
  void set_rect(const ns_rect::rect_center* in_rect);
  bool set_attack_rect(const ns_rect::rect_center* in_rect);
  const std::optional<ns_rect::rect_center>& btm_rect() const { return btm_rect_; }
  void set_btm_rect(const ns_rect::rect_center* in_rect);
  float rect_width() const { return rect_ ? rect_->width() : 0.0f; }
  float rect_height() const { return rect_ ? rect_->height() : 0.0f; }
  float attack_rect_height() const { return attack_rect_ ? attack_rect_->height() : 0.0f; }
  bool set_rect_flip(bool in_is_flip);
  bool is_flip() const { return is_flip_; }
  bool set_home_pos(float in_x, float in_y, bool in_is_force);
  float home_x() const { return home_pos_x_; }
  float home_y() const { return home_pos_y_; }

  // The battlefield cell.
  int32_t pos_rect_index() const { return pos_rect_index_; }
  void set_pos_rect_index(int32_t in_index);
  // Tells the side's cell table that the unit, listed in its cell, moved
  // within it or started or stopped standing: what a read of the cell sees changed.
  void touch_pos_rect() const;
  int32_t pos_rect_index_big() const { return pos_rect_index_big_; }
  int32_t pos_rect_index_origin() const { return pos_rect_index_origin_; }
  const std::optional<ns_rect::rect_row_col>& pos_rect_info() const { return pos_rect_info_; }
  const std::optional<ns_rect::rect_row_col>& pos_rect_info_origin() const { return pos_rect_info_origin_; }
  void reset_pos_rect();
  void reset_tower_info();

  // Damage over time, keyed by the id of the timer that drives each entry.
  std::shared_ptr<hurt_dps_data> get_hurt_dps_item(int32_t in_cooltime_id) const;
  bool add_hurt_dps_item(int32_t in_cooltime_id, std::shared_ptr<hurt_dps_data> in_entry);
  bool remove_hurt_dps_item(int32_t in_cooltime_id);
  int32_t get_count_hurt_dps_item(int32_t in_buff_index) const;
  void reset_hurt_dps_items();

  // Cleared, every timer advance of the frame does nothing.
  bool need_update_cooltime() const { return need_update_cooltime_; }
  void set_need_update_cooltime(bool in_value) { need_update_cooltime_ = in_value; }

  void reset_target() { target_id_ = -1; }
  int32_t target_id() const { return target_id_; }
  void set_target_id(int32_t in_id) { target_id_ = in_id; }

  // What every unit's frame reads of its own record and of the records of
  // the units about it (their place's width, side, target, range, the flags
  // of its step, their hp), together at the record's start: a frame then
  // reads about two of the record's cache lines rather than six.
 private:
  std::optional<ns_rect::rect_center> rect_;

 public:
  int32_t id_ = -1;
  ns_team::team_enum::team_type team_ = ns_team::team_enum::NONE;
  int32_t tower_id_ = -1;
  unit_enum::dir target_dir_ = unit_enum::dir::NONE;

 private:
  int32_t target_id_ = -1;
  unit_enum::pos_type pos_type_ = unit_enum::pos_type::NONE;
  unit_enum::range_type range_type_ = unit_enum::range_type::SHORT;
  float range_offset_ = 0.0f;
  float range_offset_add_ = 0.0f;

 public:
  bool is_moving_overlap_ = false;
  bool is_attack_force_ = false;
  bool did_reset_ = false;

 private:
  bool need_update_cooltime_ = false;
  std::optional<encrypt_obj_int> hp_e_;

 public:
  // Identity, kept plain.
  int32_t squad_id_ = -1;
  int32_t index_ = -1;
  int32_t inventory_index_ = -1;
  unit_enum::make_type make_type_ = unit_enum::make_type::NORMAL;
  int32_t maker_id_ = -1;
  float live_duration_ = -1.0f;
  int32_t tower_floor_ = -1;
  int32_t tower_floor_max_ = -1;
  float tower_pos_y_ = 0.0f;
  unit_enum::state_type basic_state_ = unit_enum::state_type::NONE;
  bool is_enable_dead_list_ = false;
  int32_t find_target_first_reset_count_ = 0;
  bool is_tuto_ing_ = false;
  bool did_use_skill_ = false;

 public:

  const std::string& name() const { return name_; }
  int32_t name_sub_type() const { return name_sub_type_; }
  int32_t unit_sub_type() const { return unit_sub_type_; }
  unit_enum::pos_type pos_type() const { return pos_type_; }
  unit_enum::pos_type pos_type_origin() const { return pos_type_origin_; }
  unit_enum::dir default_dir() const { return default_dir_; }
  void set_default_dir(unit_enum::dir in_dir) { default_dir_ = in_dir; }
  void set_pos_type(unit_enum::pos_type in_type) { pos_type_ = in_type; }
  unit_enum::attack_pos_type attack_pos_type() const { return attack_pos_type_; }
  unit_enum::range_type range_type() const { return range_type_; }
  unit_enum::normal_attack_type normal_attack_type() const { return normal_attack_type_; }
  const std::vector<unit_bullet_info>& bullet_info_list() const { return bullet_info_list_; }
  float knock_back_distance() const { return knock_back_distance_; }
  float shake_time() const { return shake_time_; }

 private:
  static int32_t read(const std::unique_ptr<encrypt_obj_int>& in_holder) {
    return in_holder ? in_holder->get_value() : -1;
  }

  std::unique_ptr<encrypt_obj_int> lv_e_;
  std::unique_ptr<encrypt_obj_int> awakening_lv_e_;
  std::unique_ptr<encrypt_obj_int> transcedence_lv_e_;
  std::unique_ptr<encrypt_obj_int> star_e_;
  std::unique_ptr<encrypt_obj_int> max_hp_e_;
  std::unique_ptr<encrypt_obj_int> curse_e_;
  int32_t prev_hp_ = -1;
  std::string name_;
  int32_t name_sub_type_ = 0;
  int32_t unit_sub_type_ = -1;
  float home_pos_x_ = 0.0f;
  float home_pos_y_ = 0.0f;
  bool did_set_home_pos_ = false;
  float rect_x_origin_ = 0.0f;
  bool is_flip_ = false;
  std::optional<ns_rect::rect_center> attack_rect_;
  std::optional<ns_rect::rect_center> btm_rect_;
  int32_t pos_rect_index_ = -1;
  int32_t pos_rect_index_origin_ = -1;
  int32_t pos_rect_index_big_ = -1;
  std::optional<ns_rect::rect_row_col> pos_rect_info_;
  std::optional<ns_rect::rect_row_col> pos_rect_info_origin_;
  unit_enum::pos_type pos_type_origin_ = unit_enum::pos_type::NONE;
  unit_enum::attack_pos_type attack_pos_type_ = unit_enum::attack_pos_type::NONE;
  unit_enum::dir default_dir_ = unit_enum::dir::NONE;
  float knock_back_distance_ = 0.0f;
  float shake_time_ = 0.0f;
  unit_enum::normal_attack_type normal_attack_type_ = unit_enum::normal_attack_type::NONE;
  int32_t max_use_skill_count_ = -1;
  int32_t use_skill_count_ = 0;
  std::vector<unit_bullet_info> bullet_info_list_;
  unit_skill_data skill_data_;
  std::unique_ptr<data_struct<int32_t, std::shared_ptr<hurt_dps_data>>> hurt_dps_items_;
};

}  // namespace ns_unit
