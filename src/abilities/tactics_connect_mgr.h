#pragma once
// The two tactics requests and the reader of a tactics section (rows of
// scene, hero, action, order, type closed by "end"), shared by the
// basic-info download, the "tactics_get_req" answer and the party load.
#include <string_view>

#include "network/packet_types.h"

namespace ns_tactics {

class util_packet_retrieve {
 public:
  // Reads the rows after `io_index` into the player's store (no send, no
  // save) and leaves the index on the section's "end". Rows naming a scene
  // that is not a battle scene, a -1 hero or action, or an order outside
  // 0..4 are skipped. 1 when at least one row was read.
  int tactics_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

class tactics_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_tactics.tactics_connect_mgr";
  static constexpr int ROW_WIDTH = 5;

  static tactics_connect_mgr& instance();

  int tactics_retrieve(const lib_network::packet* in_fields, int& io_index) const {
    return util_retrieve_.tactics_retrieve(in_fields, io_index);
  }
  // Sends one changed rule ("tactics_set_req", queued, not unique): 1 when
  // queued, 0 when refused or for a negative order or a -1 scene, hero or action.
  int tactics_set(int in_scene, int in_hero, int in_action, int in_order, int in_type);
  // Asks for the player's whole tactics again ("tactics_get_req").
  int tactics_get();

  // The answer handlers (public for the fuzz target and the tests).
  // A refusal re-reads everything with tactics_get.
  void onTacticsSetAns(const lib_network::packet* in_fields);
  // Result 1 and a whole section: the store reset, then the rows from field
  // 2. A cut section or one of the wrong width changes nothing and is reported.
  void onTacticsGetAns(const lib_network::packet* in_fields);

 private:
  tactics_connect_mgr() = default;

  util_packet_retrieve util_retrieve_;
};

}  // namespace ns_tactics
