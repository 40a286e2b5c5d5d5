#pragma once
// The dungeons' answer sections: rows of a fixed width up to "end", read from
// the shared position, each handed to its store.
#include "network/packet_types.h"

namespace ns_dungeon {

class util_packet_retrieve {
 public:
  static constexpr int DUNGEON_WIDTH = 4;
  static constexpr int FREE_KEY_WIDTH = 2;
  static constexpr int COOLTIME_WIDTH = 3;
  static constexpr int RESET_TIME_WIDTH = 1;

  // Each false when its section holds no row.
  // Login rows: scene, reached level, last played level, clear count.
  bool dungeon_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // Scene, free keys; the key event once after at least one row.
  bool free_key_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // The first row only: count, maximum, passed seconds (clamped to 0..3600).
  bool cooltime_retrieve(const lib_network::packet* in_fields, int& io_index) const;
  // The first row only: the seconds to the free keys' reset, started.
  bool reset_time_retrieve(const lib_network::packet* in_fields, int& io_index) const;
};

// The "dungeon_list" text: the running dungeon alone during its battle, else
// the playable dungeons in definition order joined by ","; empty for none.
class util_packet_str {
 public:
  std::string make_str_dungeon_list() const;
};

}  // namespace ns_dungeon
