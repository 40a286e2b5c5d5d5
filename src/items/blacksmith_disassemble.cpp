/*
 * Works out which ingredients a piece of equipment breaks down into, and carries out the
 * breakdown. An expectation of amounts is built from grade and reinforcement level, either to
 * preview the yield or as the source for the real one. Disassembling a single item wraps it in a
 * list, so both entry points share one path: filter the items and add up their yield, report,
 * remove the items, then credit, announce and save. Nothing is removed or credited until the
 * report has been accepted.
 */
#include "items/blacksmith_disassemble.h"

#include "frame/lang_mgr.h"
#include "frame/sound_mgr.h"
#include "goods/counted_stores.h"
#include "items/blacksmith_costs.h"
#include "items/blacksmith_mgr.h"
#include "items/blacksmith_reinforcement.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_enum.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_links.h"
#include "items/equipment_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/pic_enums.h"

namespace ns_blacksmith {

namespace {

using r = ns_reward::reward_enum;
using grade = ns_equipment::equipment_enum::grade;

constexpr int64_t DEFAULT_MIN = 1;
constexpr int64_t DEFAULT_MAX = 3;

// Does nothing when no hook is set or the value is below 1, so a batch without grade A items sends
// no grade A progress.
void mission(int32_t in_mission, int32_t in_value) {
  const auto& set_value = ns_equipment::equipment_links::instance().mission_set_value;
  if (set_value && in_value > 0) set_value(in_mission, in_value);
}

}  // namespace

// Yield ranges for an item that was never reinforced. The grade value doubles as the ingredient
// index. Grade B, for example, expects 1 to 3 of ingredient C and exactly 1 of B, while A and SET
// expect only 1 to 3 of B. Grade D and unlisted grades fall to the default, so the result is never
// null or empty.
util_disassemble::expect_ptr util_disassemble::make_expect_data_default(int32_t in_grade) {
  auto expect = std::make_shared<disassemble_expect_data>();
  const auto add = [&](int32_t in_ingredient, int64_t in_max) {
    expect->add_item(r::EQUIPMENT_INGREDIENT, in_ingredient, DEFAULT_MIN, in_max);
  };
  switch (in_grade) {
    case grade::C: add(grade::D, DEFAULT_MAX), add(grade::C, DEFAULT_MIN); break;
    case grade::B: add(grade::C, DEFAULT_MAX), add(grade::B, DEFAULT_MIN); break;
    case grade::A:
    case grade::SET: add(grade::B, DEFAULT_MAX); break;
    default: add(grade::D, DEFAULT_MAX); break;
  }
  return expect;
}

// The hidden test comes first: a hidden item yields like an unreinforced grade C whatever its own
// grade or level. For a reinforced item the prices of levels 1 to in_lv are walked and their
// materials refunded; the currency cost is not read. A grade C item at level 2 was priced at 5 D
// and 1 C, then 15 D and 6 C, and refund_of is applied to each of those amounts separately, not to
// their sum.
util_disassemble::expect_ptr util_disassemble::make_expect_data(int32_t in_grade, int32_t in_lv, int32_t in_max_lv,
                                                                bool in_is_hidden,
                                                                int32_t in_boss_ingredient_index) const {
  if (in_is_hidden) return make_expect_data_default(grade::C);
  if (in_lv < 1) return make_expect_data_default(in_grade);
  auto expect = std::make_shared<disassemble_expect_data>();
  for (int32_t lv = 1; lv <= in_lv; ++lv) {
    const auto price = prices_.make_data(in_grade, lv, in_max_lv, false, in_boss_ingredient_index);
    // No price exists above the maximum level or for a grade without a price row; such a level
    // adds nothing.
    if (!price) continue;
    for (const auto& item : price->need_items_list())
      if (item->is_valid()) expect->add_item(item->type(), item->index(), refund_of(item->value()));
  }
  return expect;
}

util_disassemble::expect_ptr util_disassemble::make_expect_data(const ns_equipment::equipment_info* in_item) const {
  if (!in_item) return nullptr;
  return make_expect_data(in_item->grade(), in_item->reinforcement_lv(), in_item->max_reinforcement_lv(),
                          in_item->is_hidden(), in_item->boss_ingredient_index_for_reinforcement());
}

// Null entries are skipped, so a list holding nothing else gives an empty sum, not null.
util_disassemble::expect_ptr util_disassemble::make_expect_data(const item_list* in_list) const {
  if (!in_list || in_list->empty()) return nullptr;
  auto sum = std::make_shared<disassemble_expect_data>();
  for (const auto& item : *in_list)
    if (const expect_ptr one = make_expect_data(item.get())) sum->copy(*one);
  return sum;
}

// Serves as the filter for the list path: true means the item is to be destroyed and its yield is
// already in io_result. The refusals therefore come before anything is written.
bool util_disassemble::disassemble_internal(const ns_equipment::equipment_info* in_item,
                                            disassemble_result_data& io_result) const {
  if (!in_item || in_item->is_lock() || in_item->is_unique()) return false;
  const expect_ptr expect = make_expect_data(in_item);
  if (!expect) return false;
  // These conditions mirror the ones in make_expect_data that choose the default ranges. If one
  // side changes, the other must too, or a range would be credited at its minimum or a refund be
  // rolled.
  if (in_item->reinforcement_lv() < 1 || in_item->is_hidden()) return disassemble_default(*expect, io_result);
  for (const auto& item : expect->items())
    if (item->is_valid()) io_result.add_count(item->type(), item->index(), item->value_min());
  return true;
}

bool util_disassemble::disassemble_default(const disassemble_expect_data& in_expect,
                                           disassemble_result_data& io_result) {
  return roll_default_yield(in_expect, io_result);
}

bool util_disassemble::add_ingredient(const disassemble_result_data& in_result) {
  return credit_yield(in_result, "equipment_disassemble");
}

util_disassemble::result_ptr util_disassemble::disassemble(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  const auto item = ns_equipment::equipment_info_mgr_my::instance().get_info_using_inventory_index(in_inventory_index);
  if (!item || item->is_lock() || item->is_unique()) return nullptr;
  const item_list one{item};
  return disassemble_using_list(&one);
}

util_disassemble::result_ptr util_disassemble::disassemble_using_list(const item_list* in_list) const {
  if (!in_list || in_list->empty()) return nullptr;
  auto result = std::make_shared<disassemble_result_data>();
  // The filter has a side effect: it adds the yield of each item it accepts to the result. An item
  // without base data is turned away before that can happen.
  const item_list taken = held_items(*in_list, [&](const ns_equipment::equipment_info& in_item) {
    return in_item.base_data() && disassemble_internal(&in_item, *result);
  });
  // Nothing destroyed: nothing to credit, save, report or announce.
  if (taken.empty()) return nullptr;
  std::vector<int32_t> indices;
  for (const auto& item : taken) indices.push_back(item->inventory_index());
  // A disassembly the transport refuses changes nothing here.
  if (!ns_equipment::equipment_connect_mgr::instance().disassemble(&indices, &result->items())) return nullptr;
  int32_t grade_a_count = 0;
  ns_equipment::equipment_info_mgr_my& mine = ns_equipment::equipment_info_mgr_my::instance();
  for (const auto& item : taken) {
    ns_equipment::equipment_mgr::instance().unequip_all(static_cast<int32_t>(item->type()), item->inventory_index(),
                                                        false);
    mine.remove_item(item->inventory_index(), false);
    // The list still shares ownership, so the grade can be read after the removal. SET items are
    // not counted as grade A.
    if (item->grade() == grade::A) ++grade_a_count;
  }
  after_disassemble(indices, grade_a_count, *result);
  return result;
}

// Runs once per batch, after the items are gone. The credit comes before the saves so that the
// stored ingredients include it, and the refresh comes after them.
void util_disassemble::after_disassemble(const std::vector<int32_t>& in_indices, int32_t in_grade_a_count,
                                         const disassemble_result_data& in_result) {
  add_ingredient(in_result);
  if (ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance())
    sounds->play_effect(ns_sound::sound_enum::effect_type::DISASSEMBLE, 1.0f, false);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("WORK_COMPLETE"));
  mission(MISSION_EQUIPMENT_DISASSMBLE, static_cast<int32_t>(in_indices.size()));
  mission(MISSION_EQUIPMENT_GRADE_A_DISASSEMBLE, in_grade_a_count);
  ns_equipment_ingredient::equipment_ingredient_info_mgr::instance().save();
  ns_equipment_equip::equipment_equip_info_mgr_my::instance().save();
  ns_equipment::equipment_info_mgr_my::instance().save();
  ns_equipment::equipment_mgr::instance().dispatch_refresh();
  blacksmith_mgr::hide_popup_after_sell();
}

}  // namespace ns_blacksmith
