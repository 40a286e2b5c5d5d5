// The soldier facade's texts, passed to its text rules.
#include "heroes/soldier_mgr.h"
#include "heroes/soldier_texts.h"

namespace ns_unit::soldier {

// util_str_ is tested in each text method, so a facade without its text rules gives an empty
// string instead of dereferencing null. The class header only forward-declares util_str, so these
// bodies need the include of soldier_texts.h.
std::string soldier_mgr::str_name(int32_t in_soldier_index) const {
  return util_str_ ? util_str_->str_name(in_soldier_index) : std::string();
}

// The row pointer is handed on untested; a null row is left to the text rules.
std::string soldier_mgr::str_name_with_lv(const soldier_data* in_row, int32_t in_lv) const {
  return util_str_ ? util_str_->str_name_with_lv(in_row, in_lv) : std::string();
}

std::string soldier_mgr::str_type(int32_t in_type) const {
  return util_str_ ? util_str_->str_type(in_type) : std::string();
}

std::string soldier_mgr::str_type_brief(int32_t in_type) const {
  return util_str_ ? util_str_->str_type_brief(in_type) : std::string();
}

std::string soldier_mgr::str_sub_type(int32_t in_sub_type) const {
  return util_str_ ? util_str_->str_sub_type(in_sub_type) : std::string();
}

std::string soldier_mgr::str_type_detail(const soldier_data* in_row, bool in_is_include_type) const {
  return util_str_ ? util_str_->str_type_detail(in_row, in_is_include_type) : std::string();
}

std::string soldier_mgr::str_type_using_slot(int32_t in_slot_index) const {
  return util_str_ ? util_str_->str_type_using_slot(in_slot_index) : std::string();
}

std::string soldier_mgr::str_lv_info(const soldier_info* in_soldier) const {
  return util_str_ ? util_str_->str_lv_info(in_soldier) : std::string();
}

// Takes the four values directly, so a caller can get the level text without an owned soldier
// record, which the overload above needs.
std::string soldier_mgr::str_lv_info(int32_t in_soldier_index, int32_t in_lv, int32_t in_max_lv,
                                     int32_t in_transcedence_lv) const {
  return util_str_ ? util_str_->str_lv_info(in_soldier_index, in_lv, in_max_lv, in_transcedence_lv) : std::string();
}

}  // namespace ns_unit::soldier
