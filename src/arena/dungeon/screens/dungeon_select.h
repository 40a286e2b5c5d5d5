#pragma once
// The dungeon select popup (DUNGEON_SELECT): the dungeon list with its level
// chooser, the stage panel, the entry count and the party and tactics
// buttons. Each opening asks the free keys and the entry count again and no
// battle starts before that answer was taken in (no sooner than half a
// second after the request).
#include <cstdint>
#include <memory>
#include <string_view>

#include "arena/dungeon/free_count.h"
#include "arena/dungeon/screens/dungeon_select_list.h"
#include "arena/dungeon/screens/dungeon_stage.h"
#include "arena/modes/answer_wait.h"
#include "engine/ref.h"
#include "ui/popup.h"

namespace ns_dungeon {

class dungeon_select : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_dungeon.dungeon_select";
  static constexpr float INFO_SHOW_MIN_SEC = 0.5f;
  static constexpr float MOVE_CAMERA_SEC = 1.5f;
  static constexpr const char* COST_COLOR = "#FF0000";

  // [scene]; -1 shows the slime dungeon. Refused in guild mode, without
  // parameters or for a scene that is no dungeon.
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;

  int32_t get_scene_index() const;
  bool is_refresh_packet_receive() const { return refresh_wait_.received(); }
  bool is_direct_enter() const { return is_direct_enter_; }
  bool is_clicked() const { return is_clicked_; }

  // The eight checks; true when the battle starts (or the running one resets).
  bool start_game(int32_t in_scene_index, bool in_is_force);
  void onDungeonEnter(int32_t in_scene_index);
  void onDungeonSelect(int32_t in_scene_index);
  void onDungeonLvLeftClick(int32_t in_scene_index);
  void onDungeonLvRightClick(int32_t in_scene_index);
  void onGameEnter(bool in_is_force);
  void onDirectEnter(const obj_list& in_obj_list);
  void onPartyClick();
  void onTacticsClick();

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  bool ignores_input() const { return is_clicked_ || did_click(); }
  void show_viewed(int32_t in_scene_index);
  void send_refresh_packet();
  void onRefreshPacketReceive();
  void onRefreshPacketReceiveComplete();
  bool check_entry_paid(int32_t in_scene_index);
  bool enter(int32_t in_scene_index);
  void show_party_empty_popup();
  void onPartyEmptyOk(const obj_list&);
  void show_direct_enter_popup(int32_t in_scene_index);
  void change_lv(int32_t in_scene_index, int32_t in_step);

  engine::ref<select::dungeon_list> dungeon_list_;
  engine::ref<stage> part_;
  engine::ref<free_count> free_count_;
  ns_modes::answer_wait refresh_wait_{INFO_SHOW_MIN_SEC};
  bool is_direct_enter_ = false;
  // Set once the popup switched scenes: every handler ignores input then.
  bool is_clicked_ = false;
};

}  // namespace ns_dungeon
