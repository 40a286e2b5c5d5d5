/*
 * Takes cards apart into ingredients and goods, and previews what they would yield. A single card
 * is wrapped into a list, so every real disassembly runs through disassemble_using_list: each
 * accepted card adds its yield to one shared result and is removed at once. after_disassemble then
 * runs a single time for the whole batch to credit, save, report and refresh. Preview and
 * disassembly start from the same expectation, which is a range for cards below level 1 and a sum
 * of refunds for the others.
 */
#include "items/card_disassemble.h"

#include <cmath>
#include <string>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/sound_mgr.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "items/blacksmith_costs.h"
#include "items/card_connect_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_equip_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"
#include "items/card_mgr.h"
#include "items/card_reinforcement.h"
#include "ui/notice_mgr.h"

namespace ns_card_blacksmith {

namespace {

using r = ns_reward::reward_enum;
using ns_card::card_enum;

constexpr const char* TAG = "ns_card_blacksmith.util_disassemble";
constexpr int32_t MISSION_CARD_DISASSEMBLE = 14;
constexpr int32_t MISSION_MONSTER_CARD_DISASSEMBLE = 16;
constexpr int32_t CARD_INGREDIENT_COUNT = 5;

// Does nothing without a mission link or for a count of zero. Two normal cards report 2 to mission
// 14 and nothing to mission 16.
void mission(int32_t in_mission, int32_t in_value) {
  const auto& set_value = ns_card::card_links::instance().mission_set_value;
  if (set_value && in_value > 0) set_value(in_mission, in_value);
}

}  // namespace

// Adds up a refund for every level from 1 to the card's own, so a level 3 card gets back a share
// of the costs of levels 1, 2 and 3. Null means there is no catalogue row; a level below 1 has no
// costs to refund and gets the default range.
util_disassemble::expect_ptr util_disassemble::make_expect_data(const ns_card::card_data* in_row, int32_t in_lv,
                                                                int32_t in_max_lv) const {
  if (!in_row) return nullptr;
  if (in_lv < 1) return make_expect_data_default();
  auto expect = std::make_shared<ns_blacksmith::disassemble_expect_data>();
  // Levels past the maximum have no cost, so a server level above it adds nothing more.
  for (int32_t n = 1; n <= in_lv; ++n) {
    const auto cost = costs_.make_data(in_row, n, in_max_lv);
    if (!cost) continue;
    expect->add_item(r::GOODS, cost->goods_type(), ns_blacksmith::refund_of(cost->cost()));
    for (const auto& item : cost->need_items_list())
      if (item->is_valid()) expect->add_item(item->type(), item->index(), ns_blacksmith::refund_of(item->value()));
  }
  return expect;
}

// Offers each of the ingredient grades 0 to 4 with the same minimum and maximum; the actual
// amounts are rolled later.
util_disassemble::expect_ptr util_disassemble::make_expect_data_default() {
  auto expect = std::make_shared<ns_blacksmith::disassemble_expect_data>();
  for (int32_t grade = 0; grade < CARD_INGREDIENT_COUNT; ++grade)
    expect->add_item(r::CARD_INGREDIENT, grade, DEFAULT_MIN, DEFAULT_MAX);
  return expect;
}

util_disassemble::expect_ptr util_disassemble::make_disassemble_expect_data(const ns_card::card_info* in_card) const {
  return in_card ? make_expect_data(in_card->card_data_row(), in_card->level(), card_enum::MAX_LV_DEFAULT) : nullptr;
}

// Cards without an expectation are skipped, so the result can be an empty sum; null is kept for a
// missing or empty list.
util_disassemble::expect_ptr util_disassemble::make_disassemble_expect_data(const card_list* in_list) const {
  if (!in_list || in_list->empty()) return nullptr;
  auto sum = std::make_shared<ns_blacksmith::disassemble_expect_data>();
  for (const auto& card : *in_list)
    if (const expect_ptr one = make_disassemble_expect_data(card.get())) sum->copy(*one);
  return sum;
}

// Adds to io_result without clearing it, which lets one result collect a whole batch. Below level
// 1 the yield is rolled from the range, otherwise the expected minimum is paid out. A false return
// means the card must stay.
bool util_disassemble::disassemble_internal(const ns_card::card_info* in_card,
                                            ns_blacksmith::disassemble_result_data* io_result) const {
  if (!in_card || !io_result || in_card->is_lock()) return false;
  const expect_ptr expect = make_disassemble_expect_data(in_card);
  if (!expect) return false;
  if (in_card->level() < 1) return disassemble_default(*expect, *io_result);
  for (const auto& item : expect->items()) io_result->add_count(item->type(), item->index(), item->value_min());
  return true;
}

bool util_disassemble::disassemble_default(const ns_blacksmith::disassemble_expect_data& in_expect,
                                           ns_blacksmith::disassemble_result_data& io_result) {
  return ns_blacksmith::roll_default_yield(in_expect, io_result);
}

bool util_disassemble::add_ingredient(const ns_blacksmith::disassemble_result_data& in_result) {
  return ns_blacksmith::credit_yield(in_result, "card_disassemble");
}

util_disassemble::result_ptr util_disassemble::disassemble(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return nullptr;
  auto card = ns_card::card_info_mgr_my::instance().get_item(in_inventory_index);
  if (!card || card->is_lock()) return nullptr;
  const card_list one{card};
  return disassemble_using_list(&one);
}

// Returns null when no card was taken apart, so a caller that gets a result knows at least one
// card is gone.
util_disassemble::result_ptr util_disassemble::disassemble_using_list(const card_list* in_list) const {
  if (!in_list || in_list->empty()) return nullptr;
  // Without the guild decks' owner a card may still sit in one: refuse rather than leave it placed there.
  if (!ns_card::card_links::instance().guild_unequip_all) {
    engine::report(TAG, "guild decks have no owner in this build; nothing taken apart");
    return nullptr;
  }
  auto result = std::make_shared<ns_blacksmith::disassemble_result_data>();
  std::vector<int32_t> indices;
  int32_t monster_count = 0;
  const ns_card::card_info_mgr& mine = ns_card::card_info_mgr_my::instance();
  for (const auto& card : *in_list) {
    // Only a card the player still holds, once: a repeat, a copy or another player's card yields nothing.
    if (!mine.holds(card.get()) || !disassemble_internal(card.get(), result.get())) continue;
    // Removal has to happen inside the loop: for a list holding the same card twice, the second
    // pass then finds it no longer held and skips it.
    remove_card(*card);
    // The list's own pointer still keeps the card alive, so its index and type can be read after
    // the removal.
    indices.push_back(card->inventory_index());
    if (card->type() == card_enum::type::MONSTER) ++monster_count;
  }
  // Nothing taken apart: nothing to add, save, report or announce.
  if (indices.empty()) return nullptr;
  after_disassemble(indices, monster_count, *result);
  return result;
}

// Clears the placements before the card itself goes, because decks refer to it by inventory index.
// The guild link is called unchecked here; disassemble_using_list has already made sure that it is
// set.
void util_disassemble::remove_card(const ns_card::card_info& in_card) {
  const int32_t index = in_card.inventory_index();
  ns_card_equip::card_equip_info_mgr_my::instance().unequip_all(index);
  ns_card::card_links::instance().guild_unequip_all(index);
  ns_card::card_info_mgr_my::instance().remove_item(index, false);
}

// The yield is credited before the ingredient store is saved, and the request goes out after the
// three saves. The refreshes come last, so listeners see the finished state.
void util_disassemble::after_disassemble(const std::vector<int32_t>& in_indices, int32_t in_monster_count,
                                         const ns_blacksmith::disassemble_result_data& in_result) {
  add_ingredient(in_result);
  // The sound manager may be absent; the rest of the work does not depend on it.
  if (ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance())
    sounds->play_effect(ns_sound::sound_enum::effect_type::DISASSEMBLE, 1.0f, false);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("WORK_COMPLETE"));
  mission(MISSION_CARD_DISASSEMBLE, static_cast<int32_t>(in_indices.size()));
  mission(MISSION_MONSTER_CARD_DISASSEMBLE, in_monster_count);
  ns_card_ingredient::card_ingredient_info_mgr::instance().save();
  ns_card_equip::card_equip_info_mgr_my::instance().save();
  ns_card::card_info_mgr_my::instance().save();
  ns_card::card_connect_mgr::instance().disassemble(&in_indices, in_result.str_list());
  ns_card::card_mgr::instance().dispatch_refresh();
  ns_card_equip::card_equip_mgr::instance().dispatch_my_team_remake(-1);
}

}  // namespace ns_card_blacksmith
