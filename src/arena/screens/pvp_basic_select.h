#pragma once
// The arena's home popup (PVP_BASIC_SELECT): the arena's tabs, the start
// button and what must precede a start (the free-entry count, the season
// state and, with no free entry left, the paid direct entry).
//
// Parameters: tab (`type`), hero to equip (read only for PARTY).
#include <cstdint>
#include <memory>
#include <string_view>

#include "arena/modes/answer_wait.h"
#include "frame/scene_enum.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_pvp_basic {

class pvp_basic_select : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select";
  static constexpr int32_t SCENE_INDEX = ns_scene::scene_enum::PVP_BASIC;
  // The loading indicator of the free-entry query stays up at least this long.
  static constexpr float COOLTIME_INDICATOR_MIN_SEC = 0.5f;
  static constexpr float MOVE_CAMERA_SEC = 1.5f;
  enum type : int32_t { STAGE = 0, PARTY = 1, RANKING = 2, BATTLE_RESULT = 3, HALL_OF_FAME = 4 };

  // Refused in guild mode and with fewer than two parameters.
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;

  bool set_part(type in_type);
  bool refresh_current_part();
  type current_type() const;
  bool refresh_tab_party();
  bool move_camera();
  void onStartClick();
  // True when the BATTLE_START season query was handed to the transport.
  bool start_game(bool in_is_force);

  bool is_cooltime_packet_receive() const { return cooltime_wait_.received(); }
  bool is_direct_enter() const { return is_direct_enter_; }
  bool did_start() const { return did_start_; }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void update() override;

 private:
  void send_cooltime_refresh_packet();
  void onCooltimePacketReceive();
  void onCooltimeDelayComplete();
  void onStartFail() { did_start_ = false; }
  void onGameEnter(bool in_is_force) { start_game(in_is_force); }
  void show_party_empty_popup();
  void show_direct_enter_confirm();
  void onDirectEnterConfirm(const obj_list& in_list);
  void onPartyEmptyOk(const obj_list&) { set_part(PARTY); }

  std::unique_ptr<part_base<type>> part_base_;
  // Set by the confirmed paid entry; it spares the second confirmation only.
  bool is_direct_enter_ = false;
  ns_modes::answer_wait cooltime_wait_{COOLTIME_INDICATOR_MIN_SEC};
  // The popup's own start guard: set once a start's season query went out,
  // cleared by the start-failure event.
  bool did_start_ = false;
};

}  // namespace ns_pvp_basic
