/*
 * Declares the card and the popup that owns the pick. The card knows nothing of prizes or limits:
 * it reports through its three events, and the popup answers by calling back set_reward and
 * set_rotate_second_half.
 */
#pragma once
// REWARD_GACHA, [stage index]: three face-down cards after a stage clear;
// the player turns one (two with a one-more ticket) and takes what it shows.
// The draws and takes are reward_gacha_pick's; a card turns about its
// vertical axis through a value tween (`angle`, 0..90..0 degrees).
#include <array>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/multicast_event.h"
#include "goods/reward_gacha_pick.h"
#include "goods/reward_pic_host.h"
#include "ui/popup.h"

namespace ns_reward {

// One card. It runs from IDLE through FIRST_HALF and SECOND_HALF back to IDLE, and waits at 90
// degrees until its listener starts the second half.
class reward_item final : public engine::component {
 public:
  static constexpr std::string_view TAG = "reward.reward_item";
  static constexpr const char* TEMPLATE = "prefab/reward/reward_item";
  // Seconds for each half, so a full flip takes at least 0.6.
  static constexpr float HALF_TURN_TIME = 0.3f;
  enum class ani_state { IDLE = 0, FIRST_HALF = 1, SECOND_HALF = 2 };

  // Raised at 90 degrees, with the flag given to set_rotate_first_half.
  multicast_event<void(reward_item*, bool)> event_reward_take;
  multicast_event<void(reward_item*)> event_rotate_complete;
  // Raised only while the card has not been turned since its last reset.
  multicast_event<void(reward_item*)> event_click;

  void reset(int in_index);
  bool set_rotate_first_half(bool in_need_take_reward);
  void set_rotate_second_half();
  void set_reward(const std::shared_ptr<reward_full_data>& in_result);
  void onClick();

  int index() const { return index_; }
  ani_state current_ani_state() const { return ani_state_; }
  float angle() const { return angle_; }
  bool did_click() const { return did_click_; }

 protected:
  void awake() override;

 private:
  void turn(float in_from, float in_to, std::function<void()> in_done);
  void set_taps(bool in_enabled);

  pic_host pic_;
  // Stays true after the flip ends, unlike ani_state_, which returns to IDLE.
  bool did_click_ = false;
  bool need_take_reward_ = false;
  int index_ = -1;
  ani_state ani_state_ = ani_state::IDLE;
  float angle_ = 0.0f;
};

// The popup. It counts turning cards and picks against the allowance, and owns the closing.
class reward_gacha final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_reward.reward_gacha";
  static constexpr int REWARD_COUNT = 3;
  // Seconds from the last card to the automatic close; counted only in a battle scene.
  static constexpr float CLOSE_TIME = 1.0f;
  static constexpr float AUTO_CHECK_DELAY = 0.1f;

  bool add_event() override;
  bool set_info(const obj_list& in_obj_list) override;
  void show_complete() override;
  bool hide(bool in_use_tween) override;
  void on_pointer_click(const engine::game_object* in_press_obj, const engine::game_object* in_release_obj) override;

  void onCardClick(reward_item* in_card);
  void onRewardTake(reward_item* in_card, bool in_need_take_reward);
  void onRotateComplete(reward_item* in_card);
  void onAutoCheck();
  // The index is not checked and must be 0..REWARD_COUNT-1. The result is null for a card that
  // could not be made.
  reward_item* card(int in_index) const { return items_[static_cast<size_t>(in_index)].get(); }
  bool did_show_all() const { return did_show_all_; }
  const reward_gacha_pick& pick() const { return pick_; }

 protected:
  void init() override;
  void update() override;

 private:
  void refresh_pick_count();
  void set_title(const std::string& in_text);
  void set_desc(const std::string& in_text);
  void start_closing();

  std::array<engine::ref<reward_item>, REWARD_COUNT> items_;
  reward_gacha_pick pick_;
  // Set when the last allowed card has finished turning; taps then close instead of pick.
  bool did_show_all_ = false;
  // Keeps the hide event to one per showing; set_info clears it.
  bool did_raise_hide_ = false;
  // Seconds left before the automatic close; negative means no countdown is running.
  float remain_close_time_ = -1.0f;
};

}  // namespace ns_reward
