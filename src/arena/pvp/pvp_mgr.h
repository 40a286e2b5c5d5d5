#pragma once
// What the arena and the guild war share around a battle against another
// player's line-up: the two failure paths (before and during the battle),
// the direct-entry flag and its price, the entry-counter queries by scene,
// the clearing of the loaded opponent, and the PvP events. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/multicast_event.h"
#include "frame/shared_enums.h"
#include "goods/goods_data.h"

namespace ns_pvp {

class pvp_mgr {
 public:
  static constexpr std::string_view TAG = "ns_pvp.pvp_mgr";
  using error = pvp_enum::ERROR;

  static pvp_mgr& instance();
  pvp_mgr(const pvp_mgr&) = delete;
  pvp_mgr& operator=(const pvp_mgr&) = delete;

  // (scene index, remaining seconds)
  multicast_event<void(int32_t, int32_t)> event_cooltime_refresh;
  multicast_event<void(int32_t)> event_my_info_refresh;
  multicast_event<void()> event_start_fail;
  // Kept for the screens' vocabulary; nothing raises or hears them.
  multicast_event<void(int32_t)> event_enter;
  multicast_event<void(int32_t)> event_select;

  // False when nobody listens or, for the scene events, for scene -1.
  bool dispatch_cooltime_refresh(int32_t in_scene_index, int32_t in_remain_time);
  bool dispatch_my_info_refresh(int32_t in_scene_index);
  bool dispatch_start_fail() { return event_start_fail.dispatch(); }
  bool dispatch_enter(int32_t in_scene_index);
  bool dispatch_select(int32_t in_scene_index);

  // A start failed before the battle: the start-failure event, the toast
  // hidden, then the error popup. True.
  bool set_fail_outgame(int32_t in_scene_index, error in_error);
  // The common popup titled with the scene's name; none for VERSION (false),
  // whose path shows its own update popup.
  bool show_error_popup(int32_t in_scene_index, error in_error);
  // The popup's text: "PVP_MAINTENANCE", or "PVP_FAIL" with the error's number.
  static std::string str_error(error in_error);
  // A failure during a PvP battle: paused, back to the world map. False
  // (nothing done) outside a PvP scene. The arguments are not read.
  bool set_fail_ingame(std::string_view in_reason, int32_t in_code);

  static map::map_enum::battle_type get_battle_type(int32_t) { return map::map_enum::VS; }
  // Empties every opponent store, then the opponent's team-wide buffs. True.
  bool reset_enemy_info();

  // The arena's entry counter; -1 for any other scene.
  int32_t get_cooltime_max_count(int32_t in_scene_index) const;
  int32_t get_cooltime_count(int32_t in_scene_index) const;
  // The price of one direct arena entry; none for other scenes.
  std::optional<ns_goods::goods_data> get_direct_enter_data(int32_t in_scene_index) const;
  // After a direct entry's start answer: the flag cleared and the star stones
  // asked again. False when the entry was not direct.
  bool refresh_after_direct_enter();

  bool is_direct_enter() const { return is_direct_enter_; }
  void set_is_direct_enter(bool in_value) { is_direct_enter_ = in_value; }

 private:
  pvp_mgr() = default;

  bool is_direct_enter_ = false;
};

}  // namespace ns_pvp
