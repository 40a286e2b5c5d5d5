#pragma once
// Level up by gold: buys exactly the experience a soldier lacks for its next
// level. Purchases for one soldier within a second of each other travel to
// the server as one request with their sums; a purchase for another soldier
// sends the open batch first.
#include <cstdint>

#include "frame/logic_enums.h"

namespace ns_unit::soldier {

class util_level_up {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.util_level_up";
  static constexpr int32_t GOODS_INDEX = 0;  // gold
  static constexpr float BATCH_SEC = 1.0f;

  bool level_up_using_gold(int32_t in_inventory_index);
  // Drops the open batch unsent.
  void reset();
  void onSendServer(const logic::enums::obj_list& in_list);

  int32_t inventory_index_reserved() const { return inventory_index_reserved_; }
  int32_t exp_reserved() const { return exp_reserved_; }
  int64_t cost_reserved() const { return cost_reserved_; }

 private:
  // The purchase itself; the bought experience and gold, or false.
  bool buy(int32_t in_inventory_index, int32_t& out_exp, int32_t& out_cost);
  void reserve(int32_t in_inventory_index, int32_t in_exp, int32_t in_cost);
  void send_reserved();

  int32_t inventory_index_reserved_ = -1;
  int32_t exp_reserved_ = 0;
  int64_t cost_reserved_ = 0;
};

}  // namespace ns_unit::soldier
