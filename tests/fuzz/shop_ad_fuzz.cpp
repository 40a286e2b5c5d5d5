// Any answer text, split as the transport does, handed to the six answer
// handlers of the shop and the advertisements (there is no transport: their
// sends and the server-error path send nothing). A buy counts or period
// answer that is refused or not whole leaves its store as it was; the buy
// counts hold only catalogue products with counts of 0 or more, the period
// store only days from 1 to the last day, and a failed advertisement refresh
// leaves the watch count as it was.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "composed_app.h"
#include "fuzz_support.h"
#include "network/answer_lists.h"
#include "network/game_request.h"
#include "network/http_connect.h"
#include "services/ad_connect_mgr.h"
#include "services/ad_info_mgr.h"
#include "shop/goods_period_info_mgr.h"
#include "shop/iap_data_mgr.h"
#include "shop/iap_info_mgr.h"
#include "shop/shop_connect_mgr.h"

namespace {

using ns_goods_period::goods_period_info_mgr;
using ns_network::game_request;
using ns_shop::iap::iap_info_mgr;

bool is_whole(const lib_network::packet* in_fields, std::initializer_list<int> in_widths) {
  return game_request::result_of(in_fields) == 1 && ns_network::answer_lists::are_whole(in_fields, 1, in_widths);
}

std::vector<int32_t> buy_counts() {
  std::vector<int32_t> out;
  for (const std::string& id : iap_info_mgr::instance().index_list())
    out.push_back(iap_info_mgr::instance().get_buy_count(id));
  return out;
}

void check_buy_counts() {
  for (const std::string& id : iap_info_mgr::instance().index_list())
    if (!ns_shop::iap::iap_data_mgr::instance().get_item(id) || iap_info_mgr::instance().get_buy_count(id) < 0)
      std::abort();
}

void check_periods() {
  const goods_period_info_mgr& store = goods_period_info_mgr::instance();
  for (const auto type : store.index_list()) {
    const auto info = store.get_item(type);
    if (!info || info->current_day() < 1 || info->max_day() < info->current_day()) std::abort();
  }
}

void feed_shop(const lib_network::packet* in_answer) {
  ns_shop::shop_connect_mgr& shop = ns_shop::shop_connect_mgr::instance();
  const std::vector<std::string> held = iap_info_mgr::instance().index_list();
  const std::vector<int32_t> held_counts = buy_counts();
  shop.onPurchaseInfoGetAns(in_answer);
  if (!is_whole(in_answer, {3, 2}) && (iap_info_mgr::instance().index_list() != held || buy_counts() != held_counts))
    std::abort();
  check_buy_counts();
  const std::vector<ns_goods_period::goods_period_enum::TYPE> periods = goods_period_info_mgr::instance().index_list();
  shop.onGoodsPeriodRefreshAns(in_answer);
  if (!is_whole(in_answer, {4, 4, 1}) && goods_period_info_mgr::instance().index_list() != periods) std::abort();
  check_periods();
  shop.onPurchaseGoldAns(in_answer);
  shop.onPurchaseFreeAns(in_answer);
  check_buy_counts();
}

void feed_ads(const lib_network::packet* in_answer) {
  ns_ad::ad_connect_mgr& ads = ns_ad::ad_connect_mgr::instance();
  const int32_t count = ns_ad::ad_info_mgr::instance().watch_count();
  ads.onRefreshAns(in_answer);
  if (game_request::result_of(in_answer) != 1 && ns_ad::ad_info_mgr::instance().watch_count() != count) std::abort();
  ads.onAdWatchAns(in_answer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<engine::app> app = fuzz_support::make_composed_app();
  const auto fields = lib_network::http_connect::retrieve_packet(fuzz_support::as_text(data, size));
  const lib_network::packet* answer = fields ? &*fields : nullptr;
  feed_shop(answer);
  feed_ads(answer);
  return 0;
}
