#pragma once
// ns_shop::shop_connect_mgr: the four shop requests, each queued and unique:
//   "purchase_gold_req"        uid, index, db_idx      (busy indicator)
//   "purchase_free_req"        uid, product_id, db_idx (busy indicator)
//   "purchase_info_get_req"    uid, db_idx
//   "goods_period_refresh_req" uid, db_idx
// The busy indicator shows only once the transport took the request.
#include <cstdint>
#include <optional>
#include <string>

#include "network/packet_types.h"
#include "shop/util_packet_retrieve.h"

namespace ns_shop {

class shop_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_shop.shop_connect_mgr";
  static shop_connect_mgr& instance();

  // 0, sending nothing, for -1, a missing row or a row that is not GOLD.
  int purchase_gold(int32_t in_shop_index);
  // 0, sending nothing, for a product that is not in the catalogue or not FREE.
  int purchase_free(const std::string& in_product_id);
  int purchase_info_get();
  // Empties the period store (and says so) before the send.
  int goods_period_refresh();

  void onPurchaseGoldAns(const lib_network::packet* in_fields);
  void onPurchaseFreeAns(const lib_network::packet* in_fields);
  void onPurchaseInfoGetAns(const lib_network::packet* in_fields);
  void onGoodsPeriodRefreshAns(const lib_network::packet* in_fields);

  std::optional<lib_network::packet_rows> reset_time_retrieve(const lib_network::packet* in_fields,
                                                              int& io_index) const {
    return util_retrieve_.reset_time_retrieve(in_fields, io_index);
  }
  std::optional<lib_network::packet_rows> purchase_goods_retrieve(const lib_network::packet* in_fields,
                                                                  int& io_index) const {
    return util_retrieve_.purchase_goods_retrieve(in_fields, io_index);
  }
  std::optional<lib_network::packet_rows> goods_period_retrieve(const lib_network::packet* in_fields,
                                                                int& io_index) const {
    return util_retrieve_.goods_period_retrieve(in_fields, io_index);
  }
  std::optional<lib_network::packet_rows> goods_period_reset_time_retrieve(const lib_network::packet* in_fields,
                                                                           int& io_index) const {
    return util_retrieve_.goods_period_reset_time_retrieve(in_fields, io_index);
  }

 private:
  shop_connect_mgr() = default;
  void apply_reset_times(const lib_network::packet_rows& in_rows);
  void apply_buy_counts(const lib_network::packet_rows& in_rows);
  // The first row of the block whose type is not NONE.
  void apply_period_block(const lib_network::packet_rows& in_rows);

  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_shop
