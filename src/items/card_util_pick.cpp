/*
 * Deals cards from the pick shop and for free tickets. A pick passes check_enable, makes sure
 * there is a card to deal, pays, adds the cards to the player's store and then sends their
 * inventory indices through card_connect_mgr. The refusals that can be foreseen come before the
 * payment. The draws and the chosen cards share prev_pick_card_index_, which keeps the last card
 * out of the next draw.
 */
#include "items/card_util_pick.h"

#include "engine/diagnostics.h"
#include "frame/game_mgr.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "goods/user_info_mgr.h"
#include "items/card_connect_mgr.h"
#include "items/card_data.h"
#include "items/card_info_mgr.h"
#include "items/card_mgr.h"
#include "network/session.h"
#include "ui/notice_mgr.h"
#include "ui/pic_enums.h"

namespace ns_card {

namespace {

constexpr int32_t REWARD_GOODS = 0;
constexpr int32_t REWARD_CARD_FREE = 10;

// The pool of the next draw: without the previous card, or, when that
// leaves nothing, with it kept in (a lone pickable card still deals).
std::optional<std::vector<card_mgr::data_ptr>> draw_pool(card_enum::index in_prev) {
  auto pool = card_mgr::get_pick_enable_data_list(in_prev);
  if (pool && pool->empty() && in_prev != card_enum::NONE) pool = card_mgr::get_pick_enable_data_list(card_enum::NONE);
  return pool;
}

}  // namespace

// Tests the time gate first, then whether in_pick_count more cards fit; the session check does not
// affect the result. Public picks call this once, and pick_free_taken relies on its callers having
// done so.
bool util_pick::check_enable(int32_t in_pick_count) {
  if (game_mgr::instance().check_action_time() == 0) return false;
  if (card_mgr::instance().check_inventory_max(in_pick_count, true)) return false;
  ns_network::session::instance().check_exception();
  return true;
}

bool util_pick::has_pool() const {
  auto pool = draw_pool(prev_pick_card_index_);
  return pool && !pool->empty();
}

int32_t util_pick::pick_internal() {
  auto pool = draw_pool(prev_pick_card_index_);
  if (!pool || pool->empty()) return -1;
  // The upper bound is excluded, so a pool of three gives positions 0 to 2.
  const int32_t at = util_mgr::instance().random_value(0, static_cast<int32_t>(pool->size()));
  return pick_internal_using_data((*pool)[static_cast<size_t>(at)].get());
}

int32_t util_pick::pick_internal_using_data(const card_data* in_row) {
  if (!in_row) return -1;
  // The third argument forces the add, so the store's capacity does not refuse a card here; room
  // was tested in check_enable, before the payment.
  const int32_t index = card_info_mgr_my::instance().add_item(in_row, false, true, false);
  if (index < 0) return -1;
  // Set only after the add succeeded, so a failed pick leaves the next pool unchanged.
  prev_pick_card_index_ = in_row->index();
  return index;
}

// An index without a row gives a null pointer here, which ends as -1 with nothing added.
int32_t util_pick::take(card_enum::index in_index) {
  auto row = card_mgr::get_data(in_index);
  return pick_internal_using_data(row.get());
}

bool util_pick::sub_cost(const shop_cost_view& in_row, const std::string& in_reason) {
  return ns_user::user_info_mgr::instance().sub_goods(in_row.goods_type, in_row.cost, in_reason, true, false, true);
}

bool util_pick::sub_free(card_enum::pick_type in_type) {
  return card_free_info_mgr::instance().sub_item(static_cast<int32_t>(in_type), 1, true, false, "card_pick");
}

// The meaning of in_index and in_value follows the reward type: a paid pick sends the goods type
// and its cost, a free one the ticket type and 1. An empty list sends nothing.
bool util_pick::send_pick(int32_t in_reward_type, int32_t in_index, int32_t in_value,
                          const std::vector<int32_t>& in_list, bool in_is_free) {
  if (in_list.empty()) return false;
  return card_connect_mgr::instance().pick(in_reward_type, in_index, in_value, &in_list, true, in_is_free);
}

bool util_pick::pick_paid(int32_t in_shop_index, int32_t in_count, const std::string& in_reason) {
  if (!check_enable(in_count)) return false;
  const auto& shop_row = card_links::instance().shop_row;
  // Without a shop hook there is no price to read, so the pick stops before goods are taken.
  if (!shop_row) {
    engine::report(card_connect_mgr::TAG, "paid pick has no shop owner in this build; nothing paid or sent");
    return false;
  }
  const auto row = shop_row(in_shop_index);
  if (!row || !has_pool()) return false;
  if (!sub_cost(*row, in_reason)) return false;
  std::vector<int32_t> drawn;
  // Each draw leaves out the one before it: with just cards A and B pickable, a draw of A is
  // followed by B, then A again. A failed draw is skipped and the rest are still sent.
  for (int32_t i = 0; i < in_count; ++i)
    if (const int32_t index = pick_internal(); index >= 0) drawn.push_back(index);
  return send_pick(REWARD_GOODS, row->goods_type, static_cast<int32_t>(row->cost), drawn, false);
}

bool util_pick::pick_normal() { return pick_paid(SHOP_CARD_PICK_NORMAL, 1, "card_pick_normal"); }

bool util_pick::pick_normal_10() { return pick_paid(SHOP_CARD_PICK_NORMAL_10, PICK_10_COUNT, "card_pick_normal_10"); }

bool util_pick::pick_normal_free() {
  // The pool is tested before the ticket is spent, so an empty pool costs nothing.
  if (!check_enable(1) || !has_pool()) return false;
  if (!sub_free(card_enum::pick_type::NORMAL)) {
    ns_notice::notice_mgr::instance().show_error_notice("FREE_SHORTAGE");
    return false;
  }
  const int32_t index = pick_internal();
  if (index < 0) return false;
  return send_pick(REWARD_CARD_FREE, static_cast<int32_t>(card_enum::pick_type::NORMAL), 1, {index}, true);
}

bool util_pick::pick_free_taken(card_enum::index in_index, card_enum::pick_type in_type) {
  // An unknown card is refused before the ticket is spent.
  if (!card_mgr::get_data(in_index)) return false;
  if (!sub_free(in_type)) {
    ns_notice::notice_mgr::instance().show_error_notice("FREE_SHORTAGE");
    return false;
  }
  const int32_t index = take(in_index);
  if (index < 0) return false;
  return send_pick(REWARD_CARD_FREE, static_cast<int32_t>(in_type), 1, {index}, true);
}

bool util_pick::pick_select_free(card_enum::index in_index) {
  if (in_index == card_enum::NONE || !check_enable(1)) return false;
  return pick_free_taken(in_index, card_enum::pick_type::SELECT);
}

bool util_pick::pick_select_not_have_free(card_enum::index in_index) {
  if (in_index == card_enum::NONE || !check_enable(1)) return false;
  // One owned copy is enough to refuse, and the ticket is kept.
  if (card_info_mgr_my::instance().get_item_using_card_index(in_index)) {
    ns_notice::notice_mgr::instance().show_error_notice("");
    return false;
  }
  return pick_free_taken(in_index, card_enum::pick_type::SELECT_NOT_HAVE);
}

}  // namespace ns_card
