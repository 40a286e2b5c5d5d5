/*
 * Sends the shop's four requests and applies their answers to the stores that the screens read.
 * Each sender binds its own answer handler and returns 1 or 0, as the send took the request or
 * not. The gold and free handlers announce the purchase and refetch the wallet. The two list
 * handlers first check that their row blocks are whole, then read them in order through one shared
 * index, which the retrieve calls move along. A failed check reports the handler's tag and returns
 * before that handler changes a store.
 */
#include "shop/shop_connect_mgr.h"

#include "frame/util_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/reward_util_str.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "shop/goods_period_mgr.h"
#include "shop/goods_period_reset_time_mgr.h"
#include "shop/iap_data_mgr.h"
#include "shop/iap_info_mgr.h"
#include "shop/shop_links.h"
#include "shop/shop_mgr.h"
#include "shop/shop_reset_time_mgr.h"
#include "ui/pic_enums.h"
#include "ui/popup_mgr.h"

namespace ns_shop {
namespace {

using ns_goods_period::goods_period_enum;
using ns_goods_period::goods_period_info_mgr;
using ns_goods_period::goods_period_mgr;
using ns_network::game_request;
using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;
using W = util_packet_retrieve;

// The last field before the row blocks. In "0|1|0|7200|86400|end|..." fields 0 and 1 are the head,
// field 1 being the result, and the first row starts at field 2.
constexpr int ROWS_AFTER = 1;
// Must match the number of GOODS_PERIOD_WIDTH entries given to are_whole, or the reset time would
// be read from the wrong block.
constexpr int PERIOD_BLOCKS = 2;

ns_network::session& session() { return ns_network::session::instance(); }

int32_t int_at(const lib_network::packet_row& in_row, int in_at) {
  return util_mgr::instance().convert_to_int(in_row, in_at, -1);
}

bool is_free_product(const std::string& in_product_id) { return iap::iap_data_mgr::instance().is_free(in_product_id); }

}  // namespace

shop_connect_mgr& shop_connect_mgr::instance() {
  static shop_connect_mgr mgr;
  return mgr;
}

// The category is read from the table row, not from the index range: index 11 (CARD_PICK_NORMAL)
// has a row, yet is refused because it does not sell gold.
int shop_connect_mgr::purchase_gold(int32_t in_shop_index) {
  const auto row = shop_mgr::instance().get_data(in_shop_index);
  if (!row || row->category() != shop_enum::category::GOLD) return 0;
  return game_request()
                 .add("index", static_cast<int64_t>(in_shop_index))
                 .add_db_idx()
                 .send(packet_enum::PURCHASE_GOLD_REQ,
                       bind_answer(shop_connect_mgr::instance(), &shop_connect_mgr::onPurchaseGoldAns), true, true)
             ? 1
             : 0;
}

int shop_connect_mgr::purchase_free(const std::string& in_product_id) {
  if (!is_free_product(in_product_id)) return 0;
  return game_request()
                 .add("product_id", in_product_id)
                 .add_db_idx()
                 .send(packet_enum::PURCHASE_FREE_REQ,
                       bind_answer(shop_connect_mgr::instance(), &shop_connect_mgr::onPurchaseFreeAns), true, true)
             ? 1
             : 0;
}

int shop_connect_mgr::purchase_info_get() {
  return game_request().add_db_idx().send(
             packet_enum::PURCHASE_INFO_GET_REQ,
             bind_answer(shop_connect_mgr::instance(), &shop_connect_mgr::onPurchaseInfoGetAns), true)
             ? 1
             : 0;
}

int shop_connect_mgr::goods_period_refresh() {
  // Screens show no period progress until the answer.
  goods_period_info_mgr::instance().reset();
  // Comes after the reset because listeners read the store during this event: a period slot finds
  // nothing there and hides until the answer arrives.
  goods_period_mgr::instance().dispatch_refresh();
  return game_request().add_db_idx().send(
             packet_enum::GOODS_PERIOD_REFRESH_REQ,
             bind_answer(shop_connect_mgr::instance(), &shop_connect_mgr::onGoodsPeriodRefreshAns), true)
             ? 1
             : 0;
}

void shop_connect_mgr::onPurchaseGoldAns(const lib_network::packet* in_fields) {
  // Done before the first check, so the early returns below leave no busy indicator behind.
  session().hide_loading();
  if (game_request::result_of(in_fields) != 1) {
    session().server_error("onPurchaseGoldAns");
    return;
  }
  // The row is looked up again from the index in the answer, not remembered from the request. An
  // index of -1 or 99 finds no row.
  const auto row = shop_mgr::instance().get_data(game_request::int_at(in_fields, 2));
  if (!row) {
    session().server_error("onPurchaseGoldAns null");
    return;
  }
  if (row->category() != shop_enum::category::GOLD) {
    session().server_error("onPurchaseGoldAns not gold");
    return;
  }
  // This text serves only the popup, with the amount taken from the table row. The held gold is
  // refetched by goods_get.
  const std::string reward = ns_reward::util_str().str_reward(ns_reward::reward_enum::GOODS, ns_goods::goods_enum::GOLD,
                                                              row->value(), false, true);
  if (reward.empty()) {
    session().server_error("onPurchaseGoldAns reward strange");
    return;
  }
  ns_goods::goods_connect_mgr::instance().goods_get();
  shop_mgr::instance().show_buy_succ_popup(reward);
  play_level_up();
}

void shop_connect_mgr::onPurchaseFreeAns(const lib_network::packet* in_fields) {
  session().hide_loading();
  if (game_request::result_of(in_fields) != 1) {
    session().server_error("onPurchaseFreeAns");
    return;
  }
  // The size test keeps a short answer, one that ends after its result, from being read past its
  // end.
  const std::string product_id = in_fields->size() > 2 ? (*in_fields)[2] : std::string();
  if (!is_free_product(product_id)) {
    session().server_error("onPurchaseFreeAns. not free id : " + product_id);
    return;
  }
  shop_mgr::instance().buy_complete(product_id);
}

void shop_connect_mgr::onPurchaseInfoGetAns(const lib_network::packet* in_fields) {
  // Both blocks are checked before either is applied, so a cut second block also keeps the reset
  // times in the first from being stored.
  if (game_request::result_of(in_fields) != 1 ||
      !ns_network::answer_lists::are_whole(in_fields, ROWS_AFTER, {W::RESET_TIME_WIDTH, W::PURCHASE_GOODS_WIDTH})) {
    session().server_error("onPurchaseInfoGetAns");
    return;
  }
  int index = ROWS_AFTER;
  // The retrieve calls share index by reference, so swapping these two lines would read each block
  // with the other's width.
  const auto reset_rows = reset_time_retrieve(in_fields, index);
  const auto buy_rows = purchase_goods_retrieve(in_fields, index);
  if (reset_rows) apply_reset_times(*reset_rows);
  // A missing block counts as an empty one: the old counts are still cleared.
  apply_buy_counts(buy_rows ? *buy_rows : lib_network::packet_rows{});
  shop_mgr::instance().dispatch_refresh();
  // The seconds are stored in either case, but they start to run only while the shop popup shows.
  if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::SHOP))
    shop_reset_time_mgr::instance().check_start_timer();
}

// Column k of the first row belongs to period k, so the period enum must keep the column order:
// "0|7200|86400" gives 7200 to weekly and 86400 to monthly. Without rows the old seconds stay.
void shop_connect_mgr::apply_reset_times(const lib_network::packet_rows& in_rows) {
  if (in_rows.empty()) return;
  shop_reset_time_mgr& times = shop_reset_time_mgr::instance();
  for (int k = 0; k < shop_reset_time_mgr::END; ++k)
    times.set_remain_sec(static_cast<shop_reset_time_mgr::period>(k), int_at(in_rows.front(), k));
}

void shop_connect_mgr::apply_buy_counts(const lib_network::packet_rows& in_rows) {
  iap::iap_info_mgr& counts = iap::iap_info_mgr::instance();
  // The answer replaces the counts instead of adding to them, so a product it does not list falls
  // back to unbought.
  counts.reset();
  for (const lib_network::packet_row& row : in_rows) counts.add_item(row[0], int_at(row, 1));
}

void shop_connect_mgr::onGoodsPeriodRefreshAns(const lib_network::packet* in_fields) {
  if (game_request::result_of(in_fields) != 1 ||
      !ns_network::answer_lists::are_whole(
          in_fields, ROWS_AFTER, {W::GOODS_PERIOD_WIDTH, W::GOODS_PERIOD_WIDTH, W::GOODS_PERIOD_RESET_TIME_WIDTH})) {
    session().server_error("onGoodsPeriodRefreshAns");
    return;
  }
  // Needed although the sender emptied the store too: load_from_server refuses a type already
  // held, so leftover progress would block the new row.
  goods_period_info_mgr::instance().reset();
  int index = ROWS_AFTER;
  for (int block = 0; block < PERIOD_BLOCKS; ++block)
    if (const auto rows = goods_period_retrieve(in_fields, index)) apply_period_block(*rows);
  if (const auto rows = goods_period_reset_time_retrieve(in_fields, index); rows && !rows->empty()) {
    ns_goods_period::goods_period_reset_time_mgr& countdown = ns_goods_period::goods_period_reset_time_mgr::instance();
    countdown.set_cooltime_remain_sec(int_at(rows->front(), 0));
    // Runs after the blocks are applied, because apply_period_block may have just opened the
    // overview that this test looks for.
    if (goods_period_mgr::is_overview_showing()) countdown.check_start_timer();
  }
  goods_period_mgr::instance().dispatch_refresh();
}

// With rows 0|0|0|0, 2|1|4|30 and 1|0|1|30 the first is skipped as NONE, the second loads TYPE_2
// at day 4 of 30, and the third is not reached.
void shop_connect_mgr::apply_period_block(const lib_network::packet_rows& in_rows) {
  for (const lib_network::packet_row& row : in_rows) {
    const auto type = static_cast<goods_period_enum::TYPE>(int_at(row, 0));
    if (type == goods_period_enum::NONE) continue;
    goods_period_info_mgr::instance().load_from_server(type, int_at(row, 2), int_at(row, 3));
    if (int_at(row, 1) == 1) {
      call_shop_link(shop_links::instance().mail_count_get, "mail_count_get");
      goods_period_mgr::instance().show_overview(type, true);
    }
    return;
  }
}

}  // namespace ns_shop
