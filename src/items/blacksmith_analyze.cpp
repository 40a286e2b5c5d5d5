/*
 * Gives a hidden equipment item one of the records of its base and reports the outcome through the
 * network layer. `analyze_confirm` asks the player and passes the inventory index on through a
 * callback; `onAnalyze` looks the item up again and wraps it in a list of one. `analyze` checks
 * the tickets for the entire list, lets `analyze_internal` spend a ticket and choose a record per
 * item, and sends one report at the end. The stat functions work apart from this path and list
 * what a base's records can carry.
 */
#include "items/blacksmith_analyze.h"

#include <any>
#include <string>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "goods/text_fill.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/popup_mgr.h"
#include "ui/tutorial_mgr.h"

namespace ns_blacksmith {

namespace {

using grade = ns_equipment::equipment_enum::grade;
using ns_equipment_analyze::equipment_analyze_info_mgr;

constexpr int32_t TICKET_D = 0;
// Handed through to the `set_equipment` functions, which refuse only -1.
constexpr int32_t ANALYZE_TYPE = 0;

// A negative base, an unknown base and an empty row list all become nullopt, so callers may use
// front() on a result without another check.
std::optional<util_analyze::row_list> candidates_of(int32_t in_base_index) {
  if (in_base_index < 0) return std::nullopt;
  auto rows = ns_equipment::local_data::instance().get_data_list_using_base_index(in_base_index);
  if (!rows || rows->empty()) return std::nullopt;
  return rows;
}

}  // namespace

// The callback is bound to this object, which must therefore outlive a confirm popup that can
// still call it.
util_analyze::util_analyze() { on_analyze_.subscribe(this, &util_analyze::onAnalyze); }

bool util_analyze::analyze_confirm(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  const auto item = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
  if (!item || !item->is_hidden()) return false;
  // Carries the index and not the item, so the answer acts on what the store holds at that moment.
  auto params = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_inventory_index});
  // The tutorial skips the question and analyses at once; true then means the request was taken,
  // not that the analysis succeeded.
  if (ns_tutorial::tutorial_mgr::instance().is_playing({ns_tutorial::tutorial_enum::EQUIPMENT_HIDDEN})) {
    onAnalyze(params);
    return true;
  }
  const lang_mgr& lang = lang_mgr::instance();
  const std::string name = ns_equipment::equipment_mgr::instance().str_name_with_reinforcement_lv(
      item->name(), item->reinforcement_lv(), false);
  const std::string text = ns_goods::filled_text(lang.get_text("EQUIPMENT_ANALYZE_CONFIRM"),
                                                 util_mgr::instance().str_color(name, "#999999"));
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("EQUIPMENT_ANALYZE"), text,
                                                                   on_analyze_, params, {}, nullptr,
                                                                   lang.get_text("EQUIPMENT_ANALYZE_BRIEF"), true);
}

void util_analyze::onAnalyze(const logic::enums::obj_list& in_list) {
  if (!in_list || in_list->empty()) return;
  const int32_t index = util_mgr::instance().convert_to_type<int32_t>(in_list, 0, 0);
  auto item = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(index);
  // The item may have left the store between the question and the answer; nothing is spent then.
  if (!item) return;
  const item_list one{item};
  analyze(&one);
}

bool util_analyze::analyze(const item_list* in_list) const {
  if (!in_list || in_list->empty()) return false;
  const int32_t count = static_cast<int32_t>(in_list->size());
  // Checked for the list as a whole before any item changes: three items with two tickets leave
  // all three hidden.
  if (equipment_analyze_info_mgr::instance().get_count(TICKET_D) < count) {
    show_fail_notice(result::FAIL_GOODS_SHORTAGE);
    return false;
  }
  for (const auto& item : *in_list) {
    if (!item) continue;
    if (analyze_internal(item.get()) != result::SUCC) {
      ns_network::session::instance().server_error("equipment_analyze local");
      return false;
    }
  }
  ns_network::session::instance().check_exception();
  // Sent last, because the items in the list must already have their records when they are
  // reported.
  return ns_equipment::equipment_connect_mgr::instance().analyze(TICKET_D, count, in_list);
}

util_analyze::result util_analyze::analyze_internal(ns_equipment::equipment_info* in_item) const {
  if (!in_item) return result::FAIL_NOT_EXIST;
  // Looked up before the ticket is taken, so a base without records costs nothing.
  const auto candidates = candidates_of(in_item->base_index_for_hidden());
  if (!candidates) return result::FAIL_NOT_EXIST;
  if (!equipment_analyze_info_mgr::instance().sub_item(TICKET_D, 1, true, false, "equipment_analyze"))
    return result::FAIL_GOODS_SHORTAGE;
  // A single candidate leaves nothing to roll, so no random number is drawn.
  if (candidates->size() == 1) return set_equipment(ANALYZE_TYPE, in_item, candidates->front().get());
  const int32_t rolled = random_grade_normal();
  if (get_equipment_data(*candidates, rolled)) return set_equipment(ANALYZE_TYPE, in_item, *candidates, rolled);
  // Lower grades come before higher ones: a rolled B with only D and SET records on offer gives D.
  if (set_equipment_lower_grade(ANALYZE_TYPE, in_item, *candidates, rolled) == result::SUCC) return result::SUCC;
  return set_equipment_higher_grade(ANALYZE_TYPE, in_item, *candidates, rolled);
}

// The limits are cumulative, so each grade's chance is the gap to the limit before it: SET 2.5%, A
// 2.5%, B 20%, C 30% and D the remaining 45%. A draw of 0.03 gives A. The order of the tests
// matters, since 0.03 is also below the later limits.
int32_t util_analyze::random_grade_normal() {
  const float u = util_mgr::instance().random_value(0.0f, 1.0f);
  if (u < 0.025f) return grade::SET;
  if (u < 0.05f) return grade::A;
  if (u < 0.25f) return grade::B;
  if (u < 0.55f) return grade::C;
  return grade::D;
}

util_analyze::result util_analyze::set_equipment(int32_t in_analyze_type, ns_equipment::equipment_info* in_item,
                                                 const ns_equipment::equipment_data* in_row) const {
  // `set_analyze` reports success as 1; any other answer counts as a failure like a missing row.
  if (in_analyze_type == -1 || !in_item || !in_row || in_item->set_analyze(in_row->index()) != 1)
    return result::FAIL_NOT_EXIST;
  return result::SUCC;
}

util_analyze::result util_analyze::set_equipment(int32_t in_analyze_type, ns_equipment::equipment_info* in_item,
                                                 const row_list& in_candidates, int32_t in_grade) const {
  // A grade without a row yields a null pointer here, which the other overload turns into
  // FAIL_NOT_EXIST.
  return set_equipment(in_analyze_type, in_item, get_equipment_data(in_candidates, in_grade).get());
}

util_analyze::result util_analyze::set_equipment_lower_grade(int32_t in_analyze_type,
                                                             ns_equipment::equipment_info* in_item,
                                                             const row_list& in_candidates, int32_t in_grade) const {
  // Walks downward from the next grade, so the nearest one wins. A rolled D has nothing below it
  // and fails at once.
  for (int32_t g = in_grade - 1; g >= grade::D; --g)
    if (get_equipment_data(in_candidates, g)) return set_equipment(in_analyze_type, in_item, in_candidates, g);
  return result::FAIL_NOT_EXIST;
}

util_analyze::result util_analyze::set_equipment_higher_grade(int32_t in_analyze_type,
                                                              ns_equipment::equipment_info* in_item,
                                                              const row_list& in_candidates, int32_t in_grade) const {
  // Walks upward in the same way; a rolled SET fails at once.
  for (int32_t g = in_grade + 1; g <= grade::SET; ++g)
    if (get_equipment_data(in_candidates, g)) return set_equipment(in_analyze_type, in_item, in_candidates, g);
  return result::FAIL_NOT_EXIST;
}

std::shared_ptr<ns_equipment::equipment_data> util_analyze::get_equipment_data(const row_list& in_candidates,
                                                                               int32_t in_grade) {
  if (in_grade == grade::NONE || in_grade == grade::END) return nullptr;
  // With several rows of one grade the first in table order is always taken.
  for (const auto& row : in_candidates)
    if (row && row->grade() == in_grade) return row;
  return nullptr;
}

std::optional<util_analyze::stat_list> util_analyze::make_hidden_stat_list(int32_t in_base_index) const {
  const auto candidates = candidates_of(in_base_index);
  // Nullopt means the base has no records; an empty list means that its records carry no valid
  // stat.
  if (!candidates) return std::nullopt;
  stat_list out;
  for (const auto& row : *candidates) {
    if (!row) continue;
    // The main stat goes in before the additional ones, so the list follows the order of first
    // appearance.
    add_hidden_stat_list(out, row->stat().index_);
    for (const auto& stat : row->add_stat_list()) add_hidden_stat_list(out, stat.index_);
  }
  return out;
}

void util_analyze::add_hidden_stat_list(stat_list& io_list, int32_t in_stat_index) {
  if (in_stat_index < 0 || has_stat(io_list, in_stat_index)) return;
  // The value is a plain 0, as the list tells which stats are possible and not how large they are.
  io_list.emplace_back(static_cast<ns_unit::stat_enum::index>(in_stat_index), 0.0f);
}

bool util_analyze::has_stat(const stat_list& in_list, int32_t in_stat_index) {
  if (in_stat_index < 0) return false;
  for (const auto& stat : in_list)
    if (stat.index_ == in_stat_index) return true;
  return false;
}

bool util_analyze::show_fail_notice(result in_result) const {
  // Stays in use for a result that none of the tests below names.
  const char* key = "ERROR_NONE";
  if (in_result == result::SUCC) return false;
  if (in_result == result::FAIL_NOT_EXIST) key = "EQUIPMENT_NOT_EXIST";
  if (in_result == result::FAIL_GOODS_SHORTAGE) key = "EQUIPMENT_ANALYZE_SHORTAGE";
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(lang_mgr::instance().get_text(key));
}

}  // namespace ns_blacksmith
