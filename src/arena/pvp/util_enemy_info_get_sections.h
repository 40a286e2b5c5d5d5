#pragma once
// The seven readers of an opponent line-up answer, one per store family.
// Each reads its row lists at the cursor (moving it past each list's "end")
// into the opponent instances of the stores: no save, no request, no event.
// Rows a store refuses are skipped. Each list reader returns the rows it read
// (placed or not); the two set readers return the first row's set (-1 for none).
#include <cstdint>

#include "network/packet_types.h"

namespace ns_pvp {

using answer = lib_network::packet;

class util_enemy_info_get_party {
 public:
  static constexpr int SET_WIDTH = 1, ROW_WIDTH = 2;
  int32_t set_retrieve(const answer* in_fields, int& io_index, int32_t in_scene) const;
  int party_retrieve(const answer* in_fields, int& io_index, int32_t in_scene, int32_t in_set) const;
  int joker_retrieve(const answer* in_fields, int& io_index, int32_t in_scene, int32_t in_set) const;
};

class util_enemy_info_get_hero {
 public:
  static constexpr int ROW_WIDTH = 7;
  int hero_retrieve(const answer* in_fields, int& io_index) const;
};

class util_enemy_info_get_equipment {
 public:
  static constexpr int EQUIP_WIDTH = 3, ITEM_WIDTH = 6, STAT_WIDTH = 3, ABILITY_WIDTH = 6;
  int equip_retrieve(const answer* in_fields, int& io_index, int32_t in_scene) const;
  int equipment_retrieve(const answer* in_fields, int& io_index) const;
  int stat_retrieve(const answer* in_fields, int& io_index) const;
  int ability_retrieve(const answer* in_fields, int& io_index) const;
};

class util_enemy_info_get_soldier {
 public:
  static constexpr int EQUIP_WIDTH = 4, ITEM_WIDTH = 16;
  int equip_retrieve(const answer* in_fields, int& io_index, int32_t in_scene) const;
  int soldier_retrieve(const answer* in_fields, int& io_index) const;
};

class util_enemy_info_get_card {
 public:
  static constexpr int SET_WIDTH = 1, EQUIP_WIDTH = 2, ITEM_WIDTH = 5, ABILITY_WIDTH = 7, SUMMONER_WIDTH = 6;
  int32_t set_retrieve(const answer* in_fields, int& io_index, int32_t in_scene) const;
  int equip_retrieve(const answer* in_fields, int& io_index, int32_t in_scene, int32_t in_set) const;
  int card_retrieve(const answer* in_fields, int& io_index) const;
  int ability_retrieve(const answer* in_fields, int& io_index) const;
  int summoner_retrieve(const answer* in_fields, int& io_index) const;
};

class util_enemy_info_get_trophy {
 public:
  static constexpr int ROW_WIDTH = 2;
  int trophy_retrieve(const answer* in_fields, int& io_index) const;
};

class util_enemy_info_get_tactics {
 public:
  static constexpr int ROW_WIDTH = 4;
  int tactics_retrieve(const answer* in_fields, int& io_index, int32_t in_scene) const;
};

}  // namespace ns_pvp
