#pragma once
// The six object-making requests, their answers into the job store, and
// the two row lists of the login answer.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "items/obj_make_packet.h"
#include "network/packet_types.h"

namespace ns_obj_make {

class obj_make_info;

class obj_make_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_obj_make.obj_make_connect_mgr";

  static obj_make_connect_mgr& instance();
  void init();

  // Each: whether the request was queued.
  bool obj_make_add(const obj_make_info* in_job);
  bool obj_make_get();
  bool equipment_set(int32_t in_index, int32_t in_slot, int32_t in_equipment_inven);
  bool reward_take(const obj_make_info* in_job, int32_t in_make_count);
  bool count_max_set(int32_t in_index, int32_t in_count_max);
  bool new_set(int32_t in_index);

  void onObjMakeAddAns(const lib_network::packet* in_fields);
  void onObjMakeGetAns(const lib_network::packet* in_fields);
  void onObjMakeEquipmentSetAns(const lib_network::packet* in_fields);
  void onObjMakeRewardTakeAns(const lib_network::packet* in_fields);

  int obj_make_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  int obj_make_equipment_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  std::string str_goods(const obj_make_data* in_recipe) const;

 private:
  obj_make_connect_mgr() { init(); }
  // Whether both lists of a fetch answer are whole up to their "end".
  static bool is_whole_fetch(const lib_network::packet& in_fields);
  // The successful take of `in_make_count` makes of the job's recipe.
  static void apply_take(obj_make_info& io_job, int32_t in_make_count);

  std::unique_ptr<util_packet_retrieve> util_retrieve_;
  std::unique_ptr<util_packet_str> util_packet_str_;
};

}  // namespace ns_obj_make
