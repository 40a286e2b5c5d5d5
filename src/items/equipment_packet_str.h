#pragma once
// The text forms the equipment requests carry: an item ("inven|index|hidden
// base"), its stats and abilities (rows closed by "/"), and the cost texts
// of reinforcement and disassembly ("type|index|amount", joined by ",").
// Reals use the one wire writer the card requests share.
#include <cstdint>
#include <string>
#include <vector>

#include "goods/reward_data.h"

namespace ns_equipment {

class equipment_info;

class util_packet_str {
 public:
  // Each gives the empty text for no item.
  std::string make_str_basic(const equipment_info* in_item) const;
  std::string make_str_basic_analyze(const equipment_info* in_item) const;
  std::string make_str_stat(const equipment_info* in_item) const;
  std::string make_str_ability(const equipment_info* in_item) const;
  // Every valid needed item "t|i|n,", then the currency "0|goods type|cost";
  // empty when no needed item is valid.
  std::string make_str_reinforcement_goods(int32_t in_goods_type, int64_t in_cost,
                                           const std::vector<ns_reward::reward_data_ptr>& in_need_items) const;
  // Every valid reward "t|i|n", joined with ",".
  std::string make_str_disassemble_ingredient(const std::vector<ns_reward::reward_data_ptr>& in_items) const;

  static std::string str_real(float in_value);
};

}  // namespace ns_equipment
