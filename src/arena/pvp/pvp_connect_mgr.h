/*
 * Wraps a single util_enemy_info_get in a shared instance; both kinds of opponent request go
 * through that one loader, so they share whatever state it keeps.
 */
#pragma once
// The one opponent loader both PvP modes use.
#include <cstdint>
#include <string>
#include <string_view>

#include "arena/pvp/util_enemy_info_get.h"

namespace ns_pvp {

class pvp_connect_mgr {
 public:
  static constexpr std::string_view TAG = "ns_pvp.pvp_connect_mgr";

  static pvp_connect_mgr& instance();
  pvp_connect_mgr(const pvp_connect_mgr&) = delete;
  pvp_connect_mgr& operator=(const pvp_connect_mgr&) = delete;

  // The arena form names the scene; the guild form below takes a grade and a stage instead. Both
  // return the loader's own result.
  bool enemy_get(const std::string& in_uid, int32_t in_db_index, int32_t in_scene_index) {
    return util_enemy_info_get_.send_get(in_uid, in_db_index, in_scene_index);
  }
  bool guild_enemy_get(const std::string& in_uid, int32_t in_db_index, int32_t in_grade, int32_t in_stage) {
    return util_enemy_info_get_.send_guild_get(in_uid, in_db_index, in_grade, in_stage);
  }
  // A mutable reference to the shared loader, not a copy: a change made through it affects both
  // modes.
  util_enemy_info_get& loader() { return util_enemy_info_get_; }

 private:
  pvp_connect_mgr() = default;

  util_enemy_info_get util_enemy_info_get_;
};

}  // namespace ns_pvp
