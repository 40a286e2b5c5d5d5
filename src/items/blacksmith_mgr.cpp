/*
 * Passes each blacksmith request to the rules object in charge of it and returns that object's
 * answer unchanged. The constructor builds all the rules objects through init, with the
 * reinforcement rules shared by sale and disassembly. Every forwarding method tests its pointer
 * first and falls back to a neutral answer: false, null, zero or no value. The one piece of work
 * done here directly is closing the equipment popups.
 */
#include "items/blacksmith_mgr.h"

#include "ui/popup_mgr.h"

namespace ns_blacksmith {

// The object is created on the first call and lives until the program ends; the language
// guarantees a single construction even if threads race for it.
blacksmith_mgr& blacksmith_mgr::instance() {
  static blacksmith_mgr mgr;
  return mgr;
}

blacksmith_mgr::blacksmith_mgr() { init(); }

// Sale and disassembly price by the reinforcement rules, so those come first.
void blacksmith_mgr::init() {
  // The disassembly rules keep a reference to this object. Replacing it without rebuilding them
  // would leave that reference dangling.
  util_reinforcement_ = std::make_unique<util_reinforcement>();
  util_sell_ = std::make_unique<util_sell>(*util_reinforcement_);
  util_disassemble_ = std::make_unique<util_disassemble>(*util_reinforcement_);
  util_make_ = std::make_unique<util_make>();
  util_analyze_ = std::make_unique<util_analyze>();
}

bool blacksmith_mgr::reinforcement(ns_equipment::equipment_info* in_item) const {
  return util_reinforcement_ && util_reinforcement_->reinforcement(in_item);
}
// The level is the one to be reached, not the current one: an item at level 2 is priced with 3.
util_reinforcement::data_ptr blacksmith_mgr::make_reinforcement_data(int32_t in_grade, int32_t in_lv,
                                                                     int32_t in_max_lv, bool in_is_hidden,
                                                                     int32_t in_boss_ingredient_index) const {
  return util_reinforcement_
             ? util_reinforcement_->make_data(in_grade, in_lv, in_max_lv, in_is_hidden, in_boss_ingredient_index)
             : nullptr;
}
// Gives the combined price of raising each item in the list by one level.
util_reinforcement::data_ptr blacksmith_mgr::make_reinforcement_data(const item_list* in_list) const {
  return util_reinforcement_ ? util_reinforcement_->make_data(in_list) : nullptr;
}
// Zero stands for no item or no rules object, and -1 for a grade without odds, so a caller must
// not treat the value as a plain probability before checking its sign.
float blacksmith_mgr::get_reinforcement_prob(const ns_equipment::equipment_info* in_item) const {
  return util_reinforcement_ ? util_reinforcement_->get_prob(in_item) : 0.0f;
}

util_sell::result_ptr blacksmith_mgr::sell(int32_t in_inventory_index) const {
  return util_sell_ ? util_sell_->sell(in_inventory_index) : nullptr;
}
util_sell::result_ptr blacksmith_mgr::sell_using_list(const item_list* in_list) const {
  return util_sell_ ? util_sell_->sell(in_list) : nullptr;
}
int64_t blacksmith_mgr::get_sell_cost(const item_list* in_list) const {
  return util_sell_ ? util_sell_->get_sell_cost(in_list) : 0;
}
int64_t blacksmith_mgr::get_sell_cost(const ns_equipment::equipment_info* in_item) const {
  return util_sell_ ? util_sell_->get_sell_cost(in_item) : 0;
}

// Preview only: builds the expected yield and leaves items and stores untouched.
util_disassemble::expect_ptr blacksmith_mgr::make_disassemble_expect_data(const item_list* in_list) const {
  return util_disassemble_ ? util_disassemble_->make_expect_data(in_list) : nullptr;
}
util_disassemble::expect_ptr blacksmith_mgr::make_disassemble_expect_data(
    const ns_equipment::equipment_info* in_item) const {
  return util_disassemble_ ? util_disassemble_->make_expect_data(in_item) : nullptr;
}
// Null means that nothing was destroyed, so a caller can use it as the failure test.
util_disassemble::result_ptr blacksmith_mgr::disassemble(int32_t in_inventory_index) const {
  return util_disassemble_ ? util_disassemble_->disassemble(in_inventory_index) : nullptr;
}
util_disassemble::result_ptr blacksmith_mgr::disassemble_using_list(const item_list* in_list) const {
  return util_disassemble_ ? util_disassemble_->disassemble_using_list(in_list) : nullptr;
}

bool blacksmith_mgr::make(int32_t in_make_index) const { return util_make_ && util_make_->make(in_make_index); }

bool blacksmith_mgr::analyze_confirm(int32_t in_inventory_index) {
  return util_analyze_ && util_analyze_->analyze_confirm(in_inventory_index);
}
bool blacksmith_mgr::analyze(const item_list* in_list) const { return util_analyze_ && util_analyze_->analyze(in_list); }
std::optional<util_analyze::stat_list> blacksmith_mgr::make_hidden_stat_list(int32_t in_equipment_base_index) const {
  return util_analyze_ ? util_analyze_->make_hidden_stat_list(in_equipment_base_index) : std::nullopt;
}

// Static, so the disassembly rules can call it when they finish without fetching the instance. It
// tries every listed popup without asking which are open, and the result carries no information.
bool blacksmith_mgr::hide_popup_after_sell() {
  using index = ns_popup::popup_enum::index;
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  for (index popup : {index::EQUIPMENT_PICK_RESULT, index::EQUIPMENT_OVERVIEW_HAVE, index::EQUIPMENT_OVERVIEW_HAVE_EQUIP,
                      index::EQUIPMENT_OVERVIEW_HAVE_COMPARE, index::EQUIPMENT_OVERVIEW_HIDDEN})
    popups.hide(popup, true);
  return true;
}

}  // namespace ns_blacksmith
