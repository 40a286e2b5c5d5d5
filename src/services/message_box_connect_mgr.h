#pragma once
// ns_message_box::message_box_connect_mgr: the mail box's requests.
//   "message_box_count_get_req" uid, db_idx
//   "message_box_get_req"       uid, db_idx
//   "message_box_text_get_req"  lang_type, msg_list (no uid, no db_idx)
//   "message_box_take2_req"     uid, msg_list, db_idx (unique)
// and the mail count block of the login answer.
#include <cstdint>
#include <optional>
#include <vector>

#include "network/packet_types.h"

namespace ns_message_box {

class message_box_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_connect_mgr";
  static message_box_connect_mgr& instance();

  bool count_get();
  int count_retrieve(const lib_network::packet* in_fields, int& io_index);
  // Empties the store, then asks for the letters.
  bool message_get();
  bool message_text_get(const std::vector<int32_t>& in_types);
  // The busy indicator shows once the transport took the take.
  bool take(const std::vector<int32_t>& in_numbers);

  void onCountGetAns(const lib_network::packet* in_fields);
  void onMessageGetAns(const lib_network::packet* in_fields);
  void onMessageTextGetAns(const lib_network::packet* in_fields);
  void onTakeAns(const lib_network::packet* in_fields);

 private:
  message_box_connect_mgr() = default;
  // Removes the taken letters and shows what they gave; 0 without a waiting take.
  int do_after_take();

  // The letters of the take waiting for its answer.
  std::optional<std::vector<int32_t>> take_msg_list_;
};

}  // namespace ns_message_box
