// Any answer text, split as the transport does, handed to the gacha box open
// answer and the free and gold purchase answers (there is no transport: their
// sends and the server-error path send nothing). An open answer that is not a
// success leaves the prize held for it as it was; a success clears it, and
// the buy counts hold only catalogue products with counts of 0 or more.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "composed_app.h"
#include "fuzz_support.h"
#include "network/game_request.h"
#include "network/http_connect.h"
#include "shop/gacha_box/gacha_box_connect_mgr.h"
#include "shop/iap_data_mgr.h"
#include "shop/iap_info_mgr.h"
#include "shop/shop_connect_mgr.h"

namespace {

using ns_gacha_box::gacha_box_connect_mgr;

struct held_prize {
  int32_t box, type, index;
  int64_t value;
  bool operator==(const held_prize&) const = default;
};

held_prize held() {
  const gacha_box_connect_mgr& open = gacha_box_connect_mgr::instance();
  return {open.gacha_box_index_reserved(), open.reward_type_reserved(), open.reward_index_reserved(),
          open.reward_value_reserved()};
}

void feed_open(const lib_network::packet* in_answer, bool in_with_prize) {
  gacha_box_connect_mgr& open = gacha_box_connect_mgr::instance();
  // A prize held as an open that is waiting would hold it (the send itself is refused here).
  if (in_with_prize)
    open.open(0, std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::GOODS, 3, 10));
  const held_prize before = held();
  open.onOpenAns(in_answer);
  const bool is_success = ns_network::game_request::result_of(in_answer) == 1;
  if (!is_success && held() != before) std::abort();
  const bool is_valid_prize = before.type != -1 && before.value > 0;
  if (is_success && is_valid_prize && held() != held_prize{-1, -1, -1, -1}) std::abort();
}

void check_buy_counts() {
  const auto& counts = ns_shop::iap::iap_info_mgr::instance();
  for (const std::string& id : counts.index_list())
    if (!ns_shop::iap::iap_data_mgr::instance().get_item(id) || counts.get_buy_count(id) < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::unique_ptr<engine::app> app = fuzz_support::make_composed_app();
  const auto fields = lib_network::http_connect::retrieve_packet(fuzz_support::as_text(data, size));
  const lib_network::packet* answer = fields ? &*fields : nullptr;
  feed_open(answer, false);
  feed_open(answer, true);
  ns_shop::shop_connect_mgr& shop = ns_shop::shop_connect_mgr::instance();
  shop.onPurchaseFreeAns(answer);
  shop.onPurchaseGoldAns(answer);
  check_buy_counts();
  return 0;
}
