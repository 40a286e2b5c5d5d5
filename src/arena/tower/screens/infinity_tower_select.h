#pragma once
// The tower's entry screen (INFINITY_TOWER_SELECT): the STAGE, PARTY and
// RANKING tabs and the start. It asks the player's tower state on each
// opening and stays inert until that state has arrived and been shown (no
// sooner than half a second after the request).
#include <cstdint>
#include <memory>
#include <string_view>

#include "arena/modes/answer_wait.h"
#include "frame/scene_enum.h"
#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_infinity_tower::select {

class infinity_tower_select : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_infinity_tower.select.infinity_tower_select";
  static constexpr int32_t SCENE_INDEX = ns_scene::scene_enum::INFINITY_TOWER;
  static constexpr float INFO_SHOW_MIN_SEC = 0.5f;
  static constexpr float MOVE_CAMERA_SEC = 1.5f;
  enum type : int32_t { STAGE = 0, PARTY = 1, RANKING = 2 };

  // Refused in guild mode and when the tower state cannot be asked.
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;

  type current_type() const { return part_base_ ? part_base_->current_type() : STAGE; }
  void onClickTab(type in_type);
  bool set_part(type in_type);
  bool refresh_current_part();
  void onStartClick();
  // True when the START entry check went out.
  bool start_game(bool in_is_force);

  bool is_info_packet_receive() const { return info_wait_.received(); }
  bool is_clicked() const { return is_clicked_; }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void update() override;

 private:
  bool send_info_packet();
  void onInfoPacketReceive();
  void onInfoDelayComplete();
  void onGameEnter(bool in_is_force) { start_game(in_is_force); }
  void onClickReset() { is_clicked_ = false; }
  void show_party_empty_popup();
  void onPartyEmptyOk(const obj_list&) { set_part(PARTY); }

  std::unique_ptr<part_base<type>> part_base_;
  ns_modes::answer_wait info_wait_{INFO_SHOW_MIN_SEC};
  // The popup's own start guard: set once a start's entry check went out.
  bool is_clicked_ = false;
};

}  // namespace ns_infinity_tower::select
