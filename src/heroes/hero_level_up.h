#pragma once
// Level up by gold: buys exactly the experience a hero lacks for its next
// level. Purchases for one hero within a second of each other travel to the
// server as one request with their sums; a purchase for another hero sends
// the open batch first.
#include <cstdint>

#include "frame/battle_enums.h"
#include "frame/logic_enums.h"

namespace ns_unit::hero {

class util_level_up {
 public:
  static constexpr const char* TAG = "ns_unit.hero.util_level_up";
  static constexpr int32_t GOODS_INDEX = 0;  // gold
  static constexpr float BATCH_SEC = 1.0f;

  bool level_up_using_gold(hero_enum::index in_index);
  // Drops the open batch unsent.
  void reset();
  void onSendServer(const logic::enums::obj_list& in_list);

  hero_enum::index hero_index_reserved() const { return hero_index_reserved_; }

 private:
  // The purchase itself; the bought experience and gold, or false.
  bool buy(hero_enum::index in_index, int32_t& out_exp, int32_t& out_cost);
  void reserve(hero_enum::index in_index, int32_t in_exp, int32_t in_cost);
  void send_reserved();

  hero_enum::index hero_index_reserved_ = hero_enum::NONE;
  int32_t exp_reserved_ = 0;
  int32_t cost_reserved_ = 0;
};

}  // namespace ns_unit::hero
