#pragma once
// The dark eye select popup (DARK_EYE_SELECT): the four stages, the stage
// panel with the reward-take button and the period reset countdown, and the
// party, tactics and reward standard buttons. Each opening asks the levels
// (once per login) and the period's state; no battle starts before the
// state was taken in (no sooner than half a second after the request).
// The period allows one stage, until its time ends or its reward is taken.
#include <cstdint>
#include <string_view>

#include "arena/dark_eye/screens/dark_eye_select_list.h"
#include "arena/dark_eye/screens/dark_eye_stage.h"
#include "arena/modes/answer_wait.h"
#include "engine/ref.h"
#include "ui/popup.h"

namespace ns_dark_eye::select {

class dark_eye_select : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.select.dark_eye_select";
  static constexpr float INFO_SHOW_MIN_SEC = 0.5f;
  static constexpr float MOVE_CAMERA_SEC = 1.5f;
  static constexpr float NOTICE_SEC = 2.0f;

  // [scene]; -1 picks the default stage. Refused in guild mode or without parameters.
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;

  int32_t get_scene_index() const;
  // The opening's stage, else the period's play stage, else the free equipment stage.
  int32_t find_default_scene_index() const;
  bool refresh(int32_t in_scene_index);
  bool is_info_packet_receive() const { return info_wait_.received(); }
  bool is_clicked() const { return is_clicked_; }

  // The checks in order; true when the battle starts (or the running one resets).
  bool start_game(int32_t in_scene_index, bool in_is_force);
  void onDarkEyeEnter(int32_t in_scene_index);
  void onDarkEyeSelect(int32_t in_scene_index);
  void onGameEnter(bool in_is_force) { start_game(get_scene_index(), in_is_force); }
  void onInfoPacketReceive();
  void onPartyClick();
  void onTacticsClick();
  void onRewardStandardClick();

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override { return popup::remove_event(); }

 private:
  bool ignores_input() const { return is_clicked_ || did_click(); }
  void show_viewed(int32_t in_scene_index);
  void onInfoPacketReceiveComplete();
  bool check_period(int32_t in_scene_index) const;
  bool enter(int32_t in_scene_index);
  void show_party_empty_popup();
  void onPartyEmptyOk(const obj_list&);

  engine::ref<scene::scene_list> scene_list_;
  engine::ref<stage> part_;
  ns_modes::answer_wait info_wait_{INFO_SHOW_MIN_SEC};
  int32_t default_scene_index_ = -1;
  // Set once the popup switched scenes: every handler ignores input then.
  bool is_clicked_ = false;
};

}  // namespace ns_dark_eye::select
