#pragma once
// Every server request of the dungeons and its answer: the spent entry count
// and free key when a battle starts, the clear and the fail after it, the
// refresh of the free keys, the entry count and both countdowns; and the
// dungeon rows of the login answer.
#include <cstdint>
#include <string>
#include <string_view>

#include "arena/dungeon/util_packet_retrieve.h"
#include "network/packet_types.h"

namespace map {
class stage_exp_data;
}

namespace ns_dungeon {

class dungeon_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.dungeon_connect_mgr";

  static dungeon_connect_mgr& instance();
  dungeon_connect_mgr(const dungeon_connect_mgr&) = delete;
  dungeon_connect_mgr& operator=(const dungeon_connect_mgr&) = delete;

  // Each true when the request was queued; refused for a scene that is no dungeon.
  bool cooltime_sub(int32_t in_scene_index);
  // Marks the entry as paid with the free key before sending.
  bool free_key_sub(int32_t in_scene_index);
  bool dungeon_clear(int32_t in_scene_index, int32_t in_lv, const map::stage_exp_data* in_exp);
  bool dungeon_fail(int32_t in_scene_index, int32_t in_lv, const map::stage_exp_data* in_exp);
  // Refused (nothing sent) when no dungeon is playable.
  bool dungeon_refresh();

  void onCooltimeSubAns(const lib_network::packet* in_fields);
  void onFreeKeySubAns(const lib_network::packet* in_fields);
  void onClearAns(const lib_network::packet* in_fields);
  void onFailAns(const lib_network::packet* in_fields);
  void onRefreshAns(const lib_network::packet* in_fields);

  bool dungeon_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.dungeon_retrieve(in_fields, io_index);
  }
  bool free_key_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.free_key_retrieve(in_fields, io_index);
  }
  bool cooltime_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.cooltime_retrieve(in_fields, io_index);
  }
  bool reset_time_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.reset_time_retrieve(in_fields, io_index);
  }
  std::string make_str_dungeon_list() const { return util_str_.make_str_dungeon_list(); }

 private:
  dungeon_connect_mgr() = default;
  bool send_result(std::string_view in_name, int32_t in_scene_index, int32_t in_lv, const map::stage_exp_data* in_exp,
                   bool in_with_clear_count);

  util_packet_retrieve util_retrieve_;
  util_packet_str util_str_;
};

}  // namespace ns_dungeon
