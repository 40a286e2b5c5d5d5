#pragma once
// The player's dark eye state: the level on each stage (22 to 25) and the
// period's play stage, best clear seconds and reward-taken flag, which the
// server's answers fill. A logout empties it again.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "arena/dark_eye/dark_eye_info.h"
#include "frame/data_struct.h"
#include "frame/encrypt_obj.h"

namespace ns_dark_eye {

class dark_eye_info_mgr {
 public:
  static dark_eye_info_mgr& instance();
  dark_eye_info_mgr(const dark_eye_info_mgr&) = delete;
  dark_eye_info_mgr& operator=(const dark_eye_info_mgr&) = delete;

  // New holders (no best time, no play stage, reward not taken), the levels
  // not fetched, then init_items.
  void init();
  // One record at level 1 per dark eye scene.
  void init_items();
  // init again (a logout). True.
  bool reset();
  // Every level back to 1; false without stages.
  bool reset_items();
  // Refused for a level below 1 or a scene without a record.
  bool load_from_server(int32_t in_scene_index, int32_t in_lv);
  bool set_lv(int32_t in_scene_index, int32_t in_lv) { return load_from_server(in_scene_index, in_lv); }
  // -1 for a scene without a record.
  int32_t get_lv(int32_t in_scene_index) const;
  dark_eye_info* get_item(int32_t in_scene_index) const;
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }

  // -1 without the holder.
  int32_t clear_sec() const { return clear_sec_e_ ? clear_sec_e_->get_value() : -1; }
  void set_clear_sec(int32_t in_value);
  int32_t play_scene_index() const { return play_scene_index_e_ ? play_scene_index_e_->get_value() : -1; }
  void set_play_scene_index(int32_t in_value);
  bool did_reward_take() const { return did_reward_take_e_ && did_reward_take_e_->get_value(); }
  // True also raises the manager's reward-take event, every time.
  void set_did_reward_take(bool in_value);
  bool did_receive_get_packet() const { return did_receive_get_packet_; }
  void set_did_receive_get_packet(bool in_value) { did_receive_get_packet_ = in_value; }

 private:
  dark_eye_info_mgr() { init(); }

  data_struct<int32_t, std::shared_ptr<dark_eye_info>> items_;
  std::optional<encrypt_obj_int> clear_sec_e_;
  std::optional<encrypt_obj_int> play_scene_index_e_;
  std::optional<encrypt_obj_bool> did_reward_take_e_;
  bool did_receive_get_packet_ = false;
};

}  // namespace ns_dark_eye
