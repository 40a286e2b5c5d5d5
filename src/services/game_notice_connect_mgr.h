#pragma once
// ns_game_notice::game_notice_connect_mgr: "notice_get_req" and
// "guide_get_req", sent without any form field; each answer refills its
// store from rows of 6 (titles, descriptions, PC and mobile addresses).
#include "network/packet_types.h"

namespace ns_game_notice {

class notice_store;

class game_notice_connect_mgr {
 public:
  static game_notice_connect_mgr& instance();
  bool notice_get();
  bool guide_get();
  void onNoticeGetAns(const lib_network::packet* in_fields);
  void onGuideGetAns(const lib_network::packet* in_fields);

 private:
  game_notice_connect_mgr() = default;
  // False (nothing changed) for a result other than 1 or a cut list.
  static bool refill(const lib_network::packet* in_fields, notice_store& io_store);
};

}  // namespace ns_game_notice
