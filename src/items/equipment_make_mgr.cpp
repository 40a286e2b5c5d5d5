/*
 * Keeps the making experience and derives the level from it. The store holds the value, saves it
 * and then has the manager raise the refresh event; the manager in turn does the level calculation
 * that the store's lv() asks for. The two singletons call each other, but neither does so in its
 * constructor, so creating them on first use cannot loop.
 */
#include "items/equipment_make_mgr.h"

#include <any>

#include "frame/save_data_mgr.h"
#include "frame/util_mgr.h"
#include "items/equipment_enum.h"
#include "ui/popup_mgr.h"

namespace ns_equipment_make {

equipment_make_info_mgr& equipment_make_info_mgr::instance() {
  static equipment_make_info_mgr mgr;
  return mgr;
}

int32_t equipment_make_info_mgr::exp() const { return exp_e_.get_value(); }

void equipment_make_info_mgr::set_exp(int32_t in_value) {
  if (in_value < 1) return;
  exp_e_.set_value(in_value, false);
  // Saved before the event is raised, so listeners run when the new value is already in place.
  save();
  equipment_make_mgr::instance().dispatch_exp_refresh();
}

int32_t equipment_make_info_mgr::lv() const { return equipment_make_mgr::instance().calc_lv(exp()); }

bool equipment_make_info_mgr::reset() {
  // Written directly because set_exp ignores 0. No refresh event is raised here, so open views
  // keep the old value until something else refreshes them.
  exp_e_.set_value(0, false);
  did_exp_get_from_server_ = false;
  save();
  return true;
}

bool equipment_make_info_mgr::save() {
  return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::EQUIPMENT_MAKE);
}

equipment_make_mgr& equipment_make_mgr::instance() {
  static equipment_make_mgr mgr;
  return mgr;
}

int32_t equipment_make_mgr::get_exp(int32_t in_grade) {
  using grade = ns_equipment::equipment_enum::grade;
  switch (in_grade) {
    case grade::D: return equipment_make_enum::EXP_GRADE_D;
    case grade::C: return equipment_make_enum::EXP_GRADE_C;
    case grade::B: return equipment_make_enum::EXP_GRADE_B;
    case grade::A: return equipment_make_enum::EXP_GRADE_A;
    case grade::SET: return equipment_make_enum::EXP_GRADE_SET;
    default: return 0;
  }
}

std::unique_ptr<equipment_make_level_data> equipment_make_mgr::make_level_data(int64_t in_exp) const {
  return util_lv_ ? util_lv_->make_level_data(in_exp) : nullptr;
}

int32_t equipment_make_mgr::calc_lv(int64_t in_exp) const {
  const auto data = make_level_data(in_exp);
  // Level 1 stands in when there is no level data; a negative experience does have data and gives
  // level 0.
  return data ? data->lv() : 1;
}

bool equipment_make_mgr::show_confirm_popup(int32_t in_recipe_index) const {
  if (in_recipe_index < 0) return false;
  // The index travels as an int32_t inside std::any, so the popup must cast it back to exactly
  // that type.
  const std::any params[] = {in_recipe_index};
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::EQUIPMENT_MAKE_CONFIRM, params);
}

}  // namespace ns_equipment_make
