#pragma once
// The opponent line-up loader: one "enemy_get2_req" for another player's
// saved line-up, its seventeen row lists written into the opponent stores,
// then the battle scene. An answer is measured whole before anything is
// stored, so a cut or misshapen one fills nothing and fails the load.
// The first answer or failure of a load is final (`did_process_`).
#include <cstdint>
#include <string>
#include <string_view>

#include "arena/pvp/util_enemy_info_get_sections.h"
#include "network/packet_types.h"

namespace ns_pvp {

class util_enemy_info_get {
 public:
  static constexpr std::string_view TAG = "ns_pvp.util_enemy_info_get";
  // The widths of the seventeen lists, in answer order.
  static constexpr int SECTION_COUNT = 17;

  util_enemy_info_get() { init(); }
  void init();

  // Refused (false, nothing cleared) for db index < 0, an empty uid or scene -1.
  bool send_get(const std::string& in_uid, int32_t in_db_index, int32_t in_scene_index);
  // A guild region's owner; refused for db index, grade or stage < 0, or an empty uid.
  bool send_guild_get(const std::string& in_uid, int32_t in_db_index, int32_t in_grade, int32_t in_stage);
  // Idle again; every opponent store emptied. True.
  bool reset();
  bool send_get_internal(const std::string& in_uid, int32_t in_db_index);

  void onEnemyGetAns(const lib_network::packet* in_fields);
  bool next_scene();
  bool set_fail();

  int32_t scene_index() const { return scene_index_; }
  int32_t grade() const { return grade_; }
  int32_t stage_index() const { return stage_index_; }
  bool did_process() const { return did_process_; }

 private:
  // Reads every section in order; false when the party set, party or hero
  // sections hold nothing (the answer is already measured whole).
  bool read_sections(const lib_network::packet* in_fields);

  int32_t scene_index_ = -1;
  int32_t grade_ = -1;
  int32_t stage_index_ = -1;
  bool did_process_ = false;
  util_enemy_info_get_party util_party_;
  util_enemy_info_get_hero util_hero_;
  util_enemy_info_get_equipment util_equipment_;
  util_enemy_info_get_soldier util_soldier_;
  util_enemy_info_get_card util_card_;
  util_enemy_info_get_trophy util_trophy_;
  util_enemy_info_get_tactics util_tactics_;
};

}  // namespace ns_pvp
