/*
 * Creates, clamps, resets and drops the state of one battle unit. The constructor runs init, which
 * makes the protected holders; dispose drops them, after which the setters skip a missing holder
 * and the getters fall back to 0 or -1. set_make_info and set_base_stat_info copy in the make
 * record and the static row, while reset returns hp, curse, cell, target and damage entries to
 * their start and leaves levels and the copied constants alone. Hp and cell are linked: an hp
 * write that crosses the line between 0 and 1 is reported to the team's cell table while the unit
 * has a cell.
 */
#include "units/unit_data.h"

#include "units/unit_make_data.h"

#include <algorithm>

#include "frame/battle_mgr.h"
#include "units/unit_base_stat.h"
#include "units/world_rect_mgr.h"

namespace ns_unit {

namespace {
std::unique_ptr<encrypt_obj_int> holder(int32_t in_value) { return std::make_unique<encrypt_obj_int>(in_value); }
}  // namespace

// Replaces every holder instead of reusing it, so it also works on a record whose holders dispose
// has dropped. Levels start at 0 here, whereas a dropped holder reads -1.
bool unit_data::init() {
  hurt_dps_items_ = std::make_unique<data_struct<int32_t, std::shared_ptr<hurt_dps_data>>>();
  hp_e_.emplace(1);
  max_hp_e_ = holder(1);
  curse_e_ = holder(0);
  lv_e_ = holder(0);
  awakening_lv_e_ = holder(0);
  transcedence_lv_e_ = holder(0);
  star_e_ = holder(0);
  bullet_info_list_.clear();
  range_type_ = unit_enum::range_type::SHORT;
  range_offset_ = 0.0f;
  basic_state_ = unit_enum::state_type::NONE;
  return true;
}

// Hp is written before the cell is cleared, so a dead unit going back to 1 still reports the
// change to the cell it was listed in.
void unit_data::reset() {
  set_hp(1);
  set_max_hp(1);
  // set_hp has just stored the old hp here; overwriting it keeps the last battle's value from
  // showing up as a change of hp.
  prev_hp_ = 1;
  set_curse(0);
  reset_pos_rect();
  reset_target();
  reset_hurt_dps_items();
  range_offset_add_ = 0.0f;
  is_enable_dead_list_ = false;
  // Any limit below 1 means no limit in has_enough_skill_count, so -1 here and the 0 that dispose
  // writes both leave skills unlimited.
  max_use_skill_count_ = -1;
  use_skill_count_ = 0;
  find_target_first_reset_count_ = 0;
}

void unit_data::dispose() {
  for (auto* h : {&lv_e_, &awakening_lv_e_, &transcedence_lv_e_, &star_e_, &max_hp_e_, &curse_e_}) h->reset();
  hp_e_.reset();
  hurt_dps_items_.reset();
  bullet_info_list_.clear();
  rect_.reset();
  attack_rect_.reset();
  pos_rect_info_.reset();
  pos_rect_info_origin_.reset();
  need_update_cooltime_ = is_attack_force_ = did_set_home_pos_ = false;
  use_skill_count_ = max_use_skill_count_ = 0;
  name_sub_type_ = 0;
  home_pos_x_ = home_pos_y_ = 0.0f;
  unit_sub_type_ = -1;
  basic_state_ = unit_enum::state_type::NONE;
  target_id_ = -1;
  name_.clear();
}

void unit_data::set_name_info(std::string in_name, int32_t in_name_sub_type) {
  name_ = std::move(in_name);
  name_sub_type_ = in_name_sub_type;
}

// The level holder decides the result: once dispose has dropped it nothing is written and the
// answer is false. The other three are skipped one by one when missing.
bool unit_data::set_lv_info(int32_t in_lv, int32_t in_awakening_lv, int32_t in_transcedence_lv, int32_t in_star) {
  if (!lv_e_) return false;
  lv_e_->set_value(in_lv, false);
  if (awakening_lv_e_) awakening_lv_e_->set_value(in_awakening_lv, false);
  if (transcedence_lv_e_) transcedence_lv_e_->set_value(in_transcedence_lv, false);
  if (star_e_) star_e_->set_value(in_star, false);
  return true;
}

bool unit_data::set_base_stat_info(const unit_base_stat* in_base_stat, int32_t in_unit_sub_type) {
  if (in_base_stat == nullptr) return false;
  // Both start equal; set_pos_type later changes only the current one, so the origin keeps the
  // row's value.
  pos_type_origin_ = pos_type_ = in_base_stat->pos_type;
  attack_pos_type_ = in_base_stat->attack_pos_type;
  default_dir_ = in_base_stat->default_dir;
  knock_back_distance_ = in_base_stat->knock_back_distance;
  shake_time_ = in_base_stat->shake_time;
  range_type_ = in_base_stat->range_type;
  // Only the row's own reach is limited here. The extra reach has its own clamp and is added on
  // reading, so range_offset() can return up to 10005.
  range_offset_ = std::clamp(in_base_stat->range_offset, 0.0f, RANGE_OFFSET_LIMIT);
  unit_sub_type_ = in_unit_sub_type;
  normal_attack_type_ = in_base_stat->normal_attack_type;
  // The result is ignored on purpose of the return value: a row without bullets still counts as
  // applied.
  set_bullet_info(&in_base_stat->bullet_info_list());
  set_skill_info(*in_base_stat);
  return true;
}

void unit_data::set_skill_info(const unit_base_stat& in_base_stat) {
  // The values are matched by position, so their order has to follow the members of
  // unit_skill_data.
  skill_data_ = {in_base_stat.skill_index,     in_base_stat.skill_ratio, in_base_stat.skill_probability,
                 in_base_stat.skill_duration,  in_base_stat.skill_cooltime, in_base_stat.skill_range,
                 in_base_stat.skill_range_circle, in_base_stat.skill_target_type};
}

// The old list goes even when the new one is null or empty, so false also means that the unit now
// has no bullets.
bool unit_data::set_bullet_info(const std::vector<unit_bullet_info>* in_list) {
  bullet_info_list_.clear();
  if (in_list == nullptr || in_list->empty()) return false;
  for (const unit_bullet_info& info : *in_list) {
    if (info.bullet_index() != ns_bullet::bullet_enum::NONE) bullet_info_list_.push_back(info);
  }
  // True says that the given list had entries, not that one was kept: a list holding just NONE
  // gives true and an empty result.
  return true;
}

// The old hp is read before the write, for prev_hp and for the comparison below. The value is not
// clamped: going from 80 to -20 stores -20 and touches the cell, while 250 to 80 or -20 to 0
// touches nothing.
void unit_data::set_hp(int32_t in_value) {
  prev_hp_ = hp();
  if (hp_e_) hp_e_->set_value(in_value, false);
  // Dying or reviving changes whether the unit stands.
  if ((prev_hp_ < 1) != (hp() < 1)) touch_pos_rect();
}

void unit_data::touch_pos_rect() const {
  // A negative index means that the unit is listed in no cell, so there is nothing to tell.
  if (pos_rect_index_ < 0) return;
  if (ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(team_)) side->touch_pos_rect(pos_rect_index_);
}

void unit_data::set_max_hp(int32_t in_value) {
  if (max_hp_e_) max_hp_e_->set_value(in_value, false);
}

// A value below 1 asks for a refill to the stored maximum; any other value becomes both hp and
// maximum. With a maximum of 250 and hp 80, reset_hp(0) gives 250, and reset_hp(40) gives 40 of
// 40. Both paths set prev_hp last, because set_hp has just put the old hp there.
void unit_data::reset_hp(int32_t in_value) {
  if (in_value < 1) {
    set_hp(max_hp());
    prev_hp_ = max_hp();
    return;
  }
  set_hp(in_value);
  set_max_hp(in_value);
  prev_hp_ = in_value;
}

void unit_data::set_curse(int32_t in_value) {
  // std::clamp needs its three arguments to be of one type, hence the cast of the limit.
  if (curse_e_) curse_e_->set_value(std::clamp(in_value, 0, static_cast<int32_t>(unit_enum::MAX_CURSE)), false);
}

void unit_data::set_range_offset_add(float in_value) {
  range_offset_add_ = std::clamp(in_value, 0.0f, RANGE_OFFSET_ADD_LIMIT);
}

void unit_data::set_rect(const ns_rect::rect_center* in_rect) {
  if (in_rect == nullptr) return;
  rect_ = *in_rect;
  // Kept apart from the rectangle because set_rect_flip overwrites the rectangle's centre.
  rect_x_origin_ = in_rect->center_x();
}

bool unit_data::set_attack_rect(const ns_rect::rect_center* in_rect) {
  if (in_rect == nullptr) return false;
  attack_rect_ = *in_rect;
  return true;
}

void unit_data::set_btm_rect(const ns_rect::rect_center* in_rect) {
  if (in_rect != nullptr) btm_rect_ = *in_rect;
}

bool unit_data::set_rect_flip(bool in_is_flip) {
  if (!rect_) return false;
  // Computed from the stored x, not from the current one, so asking for the same side twice
  // changes nothing: an origin of 0.3 gives -0.3 however often true is passed.
  rect_->set_center_x(in_is_flip ? -rect_x_origin_ : rect_x_origin_);
  is_flip_ = in_is_flip;
  return true;
}

// The first position wins until a forced call or dispose; reset() leaves it in place.
bool unit_data::set_home_pos(float in_x, float in_y, bool in_is_force) {
  if (did_set_home_pos_ && !in_is_force) return false;
  home_pos_x_ = in_x;
  home_pos_y_ = in_y;
  did_set_home_pos_ = true;
  return true;
}

void unit_data::set_pos_rect_index(int32_t in_index) {
  // A unit that stays in its cell skips the grid lookups below.
  if (in_index == pos_rect_index_) return;
  const logic::world_rect_mgr& grid = logic::world_rect_mgr::instance();
  pos_rect_index_ = in_index;
  pos_rect_info_ = grid.get_row_col(in_index);
  // Only the first cell after reset_pos_rect becomes the origin: cells 5 and then 7 leave the
  // origin at 5.
  if (pos_rect_index_origin_ < 0) {
    pos_rect_index_origin_ = in_index;
    pos_rect_info_origin_ = grid.get_row_col(in_index);
  }
  if (pos_rect_info_) pos_rect_index_big_ = grid.get_index_big_using_normal_rect(&*pos_rect_info_);
}

// With the index back at -1, the next cell passes the equality check even if it is the same as
// before, and is taken as the new origin.
void unit_data::reset_pos_rect() {
  pos_rect_index_ = pos_rect_index_origin_ = pos_rect_index_big_ = -1;
  pos_rect_info_.reset();
  pos_rect_info_origin_.reset();
}

void unit_data::reset_tower_info() {
  tower_id_ = tower_floor_ = tower_floor_max_ = -1;
  tower_pos_y_ = 0.0f;
}

std::shared_ptr<hurt_dps_data> unit_data::get_hurt_dps_item(int32_t in_cooltime_id) const {
  if (in_cooltime_id < 0 || !hurt_dps_items_) return nullptr;
  return hurt_dps_items_->get_item(in_cooltime_id);
}

// The first entry of a timer stays; a later one for the same id is refused, not merged or swapped
// in.
bool unit_data::add_hurt_dps_item(int32_t in_cooltime_id, std::shared_ptr<hurt_dps_data> in_entry) {
  if (!in_entry || !hurt_dps_items_ || hurt_dps_items_->has_item(in_cooltime_id)) return false;
  return hurt_dps_items_->add(in_cooltime_id, std::move(in_entry)) == 1;
}

bool unit_data::remove_hurt_dps_item(int32_t in_cooltime_id) {
  if (in_cooltime_id < 0 || !hurt_dps_items_) return false;
  return hurt_dps_items_->remove(in_cooltime_id) == 1;
}

int32_t unit_data::get_count_hurt_dps_item(int32_t in_buff_index) const {
  if (in_buff_index == ns_buff::buff_enum::NONE || !hurt_dps_items_) return 0;
  int32_t count = 0;
  for (const int32_t key : hurt_dps_items_->index_list()) {
    // The entry is used without a null check because the keys come from the container itself and
    // add_hurt_dps_item refuses null entries.
    if (key >= 0 && hurt_dps_items_->get_item(key)->buff_index() == in_buff_index) ++count;
  }
  return count;
}

void unit_data::reset_hurt_dps_items() {
  if (hurt_dps_items_) hurt_dps_items_->reset();
}

}  // namespace ns_unit

namespace ns_unit {

// The identity and tower fields are written in any case; the result speaks only for the levels, so
// false does not mean that the record is unchanged.
bool unit_data::set_make_info(const unit_make_data& in_make_data) {
  id_ = in_make_data.id();
  squad_id_ = in_make_data.squad_id();
  index_ = in_make_data.index();
  team_ = in_make_data.team();
  make_type_ = in_make_data.make_type();
  maker_id_ = in_make_data.maker_id();
  live_duration_ = in_make_data.live_duration();
  tower_id_ = in_make_data.tower_id();
  tower_floor_ = in_make_data.tower_floor();
  tower_floor_max_ = in_make_data.tower_floor_max();
  return set_lv_info(in_make_data.lv(), in_make_data.awakening_lv(), in_make_data.transcedence_lv(),
                     in_make_data.star());
}

}  // namespace ns_unit
