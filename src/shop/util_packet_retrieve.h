#pragma once
// The row readers of the shop's answers: each reads one row list of its
// width after the running position, up to its "end" (the position is left
// on that "end").
#include <optional>

#include "network/packet_types.h"

namespace ns_shop {

class util_packet_retrieve {
 public:
  static constexpr int RESET_TIME_WIDTH = 3;
  static constexpr int PURCHASE_GOODS_WIDTH = 2;
  static constexpr int GOODS_PERIOD_WIDTH = 4;
  static constexpr int GOODS_PERIOD_RESET_TIME_WIDTH = 1;

  std::optional<lib_network::packet_rows> reset_time_retrieve(const lib_network::packet* in_fields,
                                                              int& io_index) const {
    return rows(in_fields, RESET_TIME_WIDTH, io_index);
  }
  std::optional<lib_network::packet_rows> purchase_goods_retrieve(const lib_network::packet* in_fields,
                                                                  int& io_index) const {
    return rows(in_fields, PURCHASE_GOODS_WIDTH, io_index);
  }
  std::optional<lib_network::packet_rows> goods_period_retrieve(const lib_network::packet* in_fields,
                                                                int& io_index) const {
    return rows(in_fields, GOODS_PERIOD_WIDTH, io_index);
  }
  std::optional<lib_network::packet_rows> goods_period_reset_time_retrieve(const lib_network::packet* in_fields,
                                                                           int& io_index) const {
    return rows(in_fields, GOODS_PERIOD_RESET_TIME_WIDTH, io_index);
  }

 private:
  static std::optional<lib_network::packet_rows> rows(const lib_network::packet* in_fields, int in_width,
                                                      int& io_index);
};

}  // namespace ns_shop
