/*
 * Offers static questions and instance texts behind one class. The questions read the shared table
 * and need no object, while the texts and the parameter check go through instance(), whose two
 * helpers do the work. An index without a row is a normal input: the lookup gives an empty
 * pointer, and the questions that use it answer false.
 */
#pragma once
// The one door to the skill table: kind questions by skill index, the
// parameter check of unit rows, and every text shown about a skill.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "combat/skill_data.h"
#include "combat/skill_util_exception.h"
#include "combat/skill_util_str.h"
#include "frame/battle_enums.h"

namespace ns_skill {

// Stores no rows of its own; they belong to the table and to whoever holds a shared pointer to
// them.
class skill_mgr {
 public:
  static constexpr const char* TAG = "ns_skill.skill_mgr";
  static skill_mgr& instance();

  // May be empty, so test it before use. Holding the pointer keeps the row alive.
  static std::shared_ptr<skill_data> get_data(int32_t in_skill_index);
  // Spares callers the cast from a named skill to a table index.
  static std::shared_ptr<skill_data> get_data(skill_enum::index in_skill_index) {
    return get_data(static_cast<int32_t>(in_skill_index));
  }

  // --- kind questions (false without a row unless said otherwise) ---
  static bool is_active_but_passive(int32_t in_skill_index, bool in_is_include_stage_pass);  // no table lookup
  static bool is_active_skill(int32_t in_skill_index);
  // Null answers false, which lets the index overload pass on its lookup result untested.
  static bool is_active_skill(const skill_data* in_skill_data);
  static bool is_use_one_time(int32_t in_skill_index);
  // False has two meanings: there is no row, or the ratio is not a percentage.
  static bool is_percent_ratio(int32_t in_skill_index);
  // The action type comes from the active row; a skill that has none reports -1.
  static bool is_action_type_attack(int32_t in_skill_index) { return has_action(in_skill_index, skill_enum::ATTACK); }
  static bool is_action_type_summon(int32_t in_skill_index) { return has_action(in_skill_index, skill_enum::SUMMON); }
  static bool is_action_type_heal(int32_t in_skill_index) { return has_action(in_skill_index, skill_enum::HEAL); }
  // A heal skill shows a value.
  static bool is_use_skill_value(int32_t in_skill_index) { return is_action_type_heal(in_skill_index); }
  // Takes an action type, not a skill index, and so needs no row.
  static bool is_target_need(int32_t in_action_type);
  static bool is_multi_skill(int32_t in_skill_index);
  // The ns_skill:: prefix is required: without it the name would find this member, which would
  // call itself without end.
  static bool is_target_type_global(int32_t in_target_type) { return ns_skill::is_target_type_global(in_target_type); }
  static bool is_target_type_team(int32_t in_target_type) { return ns_skill::is_target_type_team(in_target_type); }
  static bool is_proper_target_type_using_range_circle(int32_t in_target_type) {
    return ns_skill::is_proper_target_type_using_range_circle(in_target_type);
  }
  static bool is_range_circle_need(int32_t in_skill_index);
  static bool is_direct_start(int32_t in_skill_index);
  static bool is_prob_independant(int32_t in_skill_index);

  // True when the parameters form an inconsistent skill.
  bool check_exception(int32_t in_skill_index, float in_ratio, float in_prob, float in_cooltime,
                       int32_t in_target_type, float in_range_circle) const {
    // Needs an object, unlike the questions above, because the rules sit in the helper.
    return util_exception_.check_exception(in_skill_index, in_ratio, in_prob, in_cooltime, in_target_type,
                                           in_range_circle);
  }

  // --- texts ---
  std::string str_name(int32_t in_skill_index) const { return util_str_.str_name(in_skill_index); }
  std::string str_desc(int32_t in_skill_index, const skill_desc_values& in_values) const {
    return util_str_.str_desc(in_skill_index, in_values);
  }
  // For a caller that already holds the row; str_desc() starts from the index instead.
  std::string str_desc_using_data(const skill_data* in_skill_data, const skill_desc_values& in_values) const {
    return util_str_.str_desc_using_data(in_skill_data, in_values);
  }
  std::string str_cooltime(float in_cooltime) const { return util_str_.str_cooltime(in_cooltime); }
  // The unnamed second argument is accepted and ignored; str_range() and str_range_circle() do the
  // same with their last one.
  std::string str_prob(float in_prob, std::string_view = {}) const { return util_str_.str_prob(in_prob); }
  std::string str_target_type(int32_t in_target_type, int32_t in_target_team) const {
    return util_str_.str_target_type(in_target_type, in_target_team);
  }
  std::string str_range(float in_range, std::string_view = {}) const { return util_str_.str_range(in_range); }
  std::string str_range_circle(int32_t in_target_type, float in_range_circle, std::string_view = {}) const {
    return util_str_.str_range_circle(in_target_type, in_range_circle);
  }
  std::string str_ratio_summon(int32_t in_unit_type, int32_t in_unit_index) const {
    return util_str_.str_ratio_summon(in_unit_type, in_unit_index);
  }
  // The text is handed on by reference, so the helper can change the caller's string.
  bool check_add_range_type2(float in_range, float in_range_circle, std::string& io_text) const {
    return util_str_.check_add_range_type2(in_range, in_range_circle, io_text);
  }

 private:
  // Private, so callers reach the manager through instance().
  skill_mgr() = default;
  static bool has_action(int32_t in_skill_index, skill_enum::action_type in_action);

  util_str util_str_;
  util_exception util_exception_;
};

}  // namespace ns_skill
