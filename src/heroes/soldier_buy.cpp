/*
 * Sells the player one soldier as a local transaction: check, pay, add, and pay back if the add
 * fails. The order matters, because the store can only be asked to add once the price is gone, and
 * only a negative add result triggers the refund.
 */
#include "heroes/soldier_buy.h"

#include "frame/game_mgr.h"
#include "goods/user_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/unit_level_notice.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr.h"
#include "network/session.h"
#include "ui/notice_mgr.h"

namespace ns_unit::soldier {
namespace {

// Always returns false, so a caller can show the notice and fail in one statement.
bool refuse() {
  ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
  return false;
}

}  // namespace

bool util_buy::check_enable(int32_t in_count) const {
  if (game_mgr::instance().check_action_time() == 0) return false;
  // A true result means there is no room for in_count more.
  if (soldier_mgr::instance().check_inventory_max(in_count, true)) return false;
  ns_network::session::instance().check_exception();
  return true;
}

bool util_buy::buy(soldier_enum::index in_soldier_index) const {
  if (!check_enable(1)) return false;
  const auto row = local_data::instance().get_data_using_index(in_soldier_index);
  if (!row) return false;
  soldier_info_mgr& store = soldier_info_mgr_my::instance();
  // A second soldier of a SPECIAL kind would be refused after paying.
  if (!store.can_add_item(in_soldier_index, false)) return refuse();
  ns_user::user_info_mgr& user = ns_user::user_info_mgr::instance();
  // A payment that fails ends the purchase before the store is touched, so there is nothing to
  // give back.
  if (!user.sub_goods(row->buy_goods_type(), row->buy_cost(), "", true, false, true)) return false;
  if (store.add_item(in_soldier_index, row->buy_goods_type(), row->buy_cost(), true, false, true) < 0) {
    // Never reported to the server, so the local payment is simply undone.
    user.add_goods(row->buy_goods_type(), row->buy_cost(), "", true, false);
    return refuse();
  }
  ns_unit::play_level_up_sound();
  return true;
}

}  // namespace ns_unit::soldier
