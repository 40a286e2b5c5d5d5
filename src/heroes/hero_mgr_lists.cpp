// The hero facade's sorted row lists and its forwards to the hero texts.
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_sort.h"
#include "heroes/hero_texts.h"

namespace ns_unit::hero {

namespace {
// Takes the rows by value and sorts that vector in place through the pointer, so callers move
// their list in and get the same storage back. A missing sorter, an empty input and a null from
// sort all end as nullopt; a returned list therefore has at least one row going in to the sort,
// and callers need only one check.
std::optional<hero_mgr::row_list> sorted(const util_sort* in_sort, hero_mgr::row_list in_rows, int32_t in_sort_type) {
  if (in_sort == nullptr || in_rows.empty()) return std::nullopt;
  if (in_sort->sort(&in_rows, in_sort_type) == nullptr) return std::nullopt;
  return in_rows;
}
}  // namespace

std::optional<hero_mgr::row_list> hero_mgr::make_hero_data_list(int32_t in_sort_type) const {
  const auto* keys = local_data::instance().index_list();
  // A null key list is handled here because the loop dereferences it. An empty one needs no check,
  // since sorted turns it into nullopt.
  if (keys == nullptr) return std::nullopt;
  row_list rows;
  for (int32_t key : *keys)
    if (auto row = get_data(key)) rows.push_back(std::move(row));
  return sorted(util_sort_.get(), std::move(rows), in_sort_type);
}

std::optional<hero_mgr::row_list> hero_mgr::make_hero_data_list_using_info(int32_t in_sort_type,
                                                                           team_type in_team) const {
  row_list rows;
  // Walks the heroes of the given team's store, but collects table rows: level, stars and other
  // owned values are not in the result. A hero without a row is dropped.
  for (hero_index hero : hero_info_mgr::get_info_mgr(in_team).index_list())
    if (auto row = get_data(hero)) rows.push_back(std::move(row));
  return sorted(util_sort_.get(), std::move(rows), in_sort_type);
}

// The text forwards share one pattern: an empty string without the text object, otherwise its
// answer unchanged.
std::string hero_mgr::str_name(int32_t in_index) const { return util_str_ ? util_str_->str_name(in_index) : ""; }
std::string hero_mgr::str_name_with_job(const hero_data* in_row) const {
  return util_str_ ? util_str_->str_name_with_job(in_row) : "";
}
std::string hero_mgr::str_type(int32_t in_type) const { return util_str_ ? util_str_->str_type(in_type) : ""; }
std::string hero_mgr::str_type_detail(const hero_data* in_row) const {
  return util_str_ ? util_str_->str_type_detail(in_row) : "";
}
std::string hero_mgr::str_soldier_slot_unlock_condition(int32_t in_slot) const {
  return util_str_ ? util_str_->str_soldier_slot_unlock_condition(in_slot) : "";
}
std::string hero_mgr::str_ability_unlock(int32_t in_index, hero_enum::grow_type in_type, int32_t in_lv,
                                         int32_t in_skill_attack, bool in_use_brief) const {
  // The temporary shared_ptr keeps the row alive until the text is made; a hero without a row goes
  // on as null.
  return str_ability_unlock(get_data(in_index).get(), in_type, in_lv, in_skill_attack, in_use_brief);
}
std::string hero_mgr::str_ability_unlock(const hero_data* in_row, hero_enum::grow_type in_type, int32_t in_lv,
                                         int32_t in_skill_attack, bool in_use_brief) const {
  return util_str_ ? util_str_->str_ability_unlock(in_row, in_type, in_lv, in_skill_attack, in_use_brief) : "";
}
std::string hero_mgr::str_ability_unlock(const hero_data* in_row, const hero_grow_data* in_grow,
                                         int32_t in_skill_attack, bool in_use_brief) const {
  // Works from the growth entry it is given, so no type or level is needed.
  return util_str_ ? util_str_->str_ability_unlock(in_row, in_grow, in_skill_attack, in_use_brief) : "";
}
std::string hero_mgr::str_free(int32_t in_pick_type) const {
  return util_str_ ? util_str_->str_free(in_pick_type) : "";
}
std::string hero_mgr::str_lv_info(int32_t in_lv, int32_t in_star, int32_t in_awakening, int32_t in_gold_awakening,
                                  int32_t in_transcedence) const {
  return util_str_ ? util_str_->str_lv_info(in_lv, in_star, in_awakening, in_gold_awakening, in_transcedence) : "";
}
std::string hero_mgr::str_lv_info(const hero_info* in_info) const {
  // Takes the hero object as a whole, where the overload above needs the five values one by one.
  return util_str_ ? util_str_->str_lv_info(in_info) : "";
}
std::string hero_mgr::str_info(const hero_data* in_row, const hero_info* in_info) const {
  return util_str_ ? util_str_->str_info(in_row, in_info) : "";
}

}  // namespace ns_unit::hero
