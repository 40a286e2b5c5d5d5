/*
 * Passes each blacksmith question to one of two rule objects, reinforcement or disassembly,
 * through a single helper that checks the object exists. The disassembly rules are built on the
 * reinforcement rules, so both are created together and in that order. No state beyond the two
 * objects is kept here.
 */
#include "items/card_blacksmith_mgr.h"

namespace ns_card_blacksmith {

namespace {

// The holder's answer, or the default while it is absent.
template <class H, class D, class F>
auto forward(const std::unique_ptr<H>& in_holder, D in_default, F&& in_call) {
  // The lambdas take the holder as const auto&, so only const methods of the rules can be reached;
  // in_call is not run at all when the holder is null.
  return in_holder ? in_call(*in_holder) : in_default;
}

}  // namespace

card_blacksmith_mgr& card_blacksmith_mgr::instance() {
  static card_blacksmith_mgr mgr;
  return mgr;
}

void card_blacksmith_mgr::init() {
  util_reinforcement_ = std::make_unique<util_reinforcement>();
  // Takes a reference to the object made on the line above, so the two lines can't be swapped.
  util_disassemble_ = std::make_unique<util_disassemble>(*util_reinforcement_);
}

card_blacksmith_mgr::data_ptr card_blacksmith_mgr::make_reinforcement_data(const ns_card::card_info* in_card) const {
  return forward(util_reinforcement_, data_ptr{}, [&](const auto& u) { return u.make_reinforcement_data(in_card); });
}

card_blacksmith_mgr::data_ptr card_blacksmith_mgr::make_reinforcement_data(const ns_card::card_data* in_row,
                                                                           int32_t in_next_lv, int32_t in_max_lv) const {
  // in_next_lv is the level to be reached, not the present one: a card at level 1 of 10 asks with
  // 2 and 10, and 0 or 11 gives null.
  return forward(util_reinforcement_, data_ptr{},
                 [&](const auto& u) { return u.make_data(in_row, in_next_lv, in_max_lv); });
}

reinforcement_enum::result card_blacksmith_mgr::is_enable_reinforcement(const ns_card::card_info* in_card,
                                                                        bool in_need_shortage_popup) const {
  // A card already at its maximum gets FAIL_UNKNOWN here, since no cost can be made for the level
  // above it.
  return forward(util_reinforcement_, reinforcement_enum::FAIL_UNKNOWN,
                 [&](const auto& u) { return u.is_enable_reinforcement(in_card, in_need_shortage_popup); });
}

reinforcement_enum::result card_blacksmith_mgr::is_enable_reinforcement(
    int32_t in_lv, int32_t in_max_lv, const ns_blacksmith::reinforcement_data* in_data,
    bool in_need_shortage_popup) const {
  // in_lv is the present level, and the caller brings the cost data: 10 of 10 gives FAIL_MAX_LV,
  // while null data gives FAIL_UNKNOWN.
  return forward(util_reinforcement_, reinforcement_enum::FAIL_UNKNOWN, [&](const auto& u) {
    return u.is_enable_reinforcement(in_lv, in_max_lv, in_data, in_need_shortage_popup);
  });
}

float card_blacksmith_mgr::get_reinforcement_prob(const ns_card::card_info* in_card) const {
  return forward(util_reinforcement_, 0.0f, [&](const auto& u) { return u.get_reinforcement_prob(in_card); });
}

bool card_blacksmith_mgr::reinforcement(ns_card::card_info* in_card) const {
  // False has two meanings: the attempt was refused, or it was paid for and the roll failed.
  return forward(util_reinforcement_, false, [&](const auto& u) { return u.reinforcement(in_card); });
}

card_blacksmith_mgr::expect_ptr card_blacksmith_mgr::make_disassemble_expect_data(const ns_card::card_info* in_card) const {
  return forward(util_disassemble_, expect_ptr{}, [&](const auto& u) { return u.make_disassemble_expect_data(in_card); });
}

card_blacksmith_mgr::expect_ptr card_blacksmith_mgr::make_disassemble_expect_data(const card_list* in_list) const {
  return forward(util_disassemble_, expect_ptr{}, [&](const auto& u) { return u.make_disassemble_expect_data(in_list); });
}

card_blacksmith_mgr::result_ptr card_blacksmith_mgr::disassemble(int32_t in_inventory_index) const {
  return forward(util_disassemble_, result_ptr{}, [&](const auto& u) { return u.disassemble(in_inventory_index); });
}

card_blacksmith_mgr::result_ptr card_blacksmith_mgr::disassemble_using_list(const card_list* in_list) const {
  return forward(util_disassemble_, result_ptr{}, [&](const auto& u) { return u.disassemble_using_list(in_list); });
}

}  // namespace ns_card_blacksmith
