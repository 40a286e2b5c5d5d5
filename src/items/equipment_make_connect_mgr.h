#pragma once
// The making requests:
//   "equipment_make2_req"         uid, inven, exp, goods_list, equipment_list, db_idx,
//                                 then stat_list and ability_list when not empty
//   "equipment_make_exp_get_req"  uid, db_idx
// and the recipe's costs as a goods list ("type|index|count," per ingredient,
// then the currency as "0|type|amount").
#include <cstdint>
#include <string>
#include <string_view>

#include "items/equipment_deck_data.h"
#include "items/equipment_info.h"
#include "network/packet_types.h"

namespace ns_equipment_make {

class util_packet_str {
 public:
  // Empty for no recipe or a recipe without a valid ingredient entry.
  std::string make_str_make_goods(const ns_equipment::equipment_deck_data* in_recipe) const;
};

class equipment_make_connect_mgr {
 public:
  static constexpr std::string_view TAG = "equipment_make.equipment_make_connect_mgr";
  static equipment_make_connect_mgr& instance();

  // Nothing sent (false) for no item or recipe, an experience of 0 or less,
  // or an empty goods or item text.
  bool equipment_make(const ns_equipment::equipment_deck_data* in_recipe, const ns_equipment::equipment_info* in_item,
                      int32_t in_exp);
  bool exp_get();

  void onEquipmentMakeAns(const lib_network::packet* in_fields);
  void onExpGetAns(const lib_network::packet* in_fields);

 private:
  equipment_make_connect_mgr() = default;
  util_packet_str util_str_;
};

}  // namespace ns_equipment_make
