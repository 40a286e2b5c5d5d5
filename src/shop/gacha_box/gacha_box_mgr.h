#pragma once
// ns_gacha_box::gacha_box_mgr: the boxes' pictures, the odds and result
// popups, the draw (util_open) and the open sequence both box buttons run:
// confirm, the price taken locally, 1.3 s of PICK_DELAY with a white blink
// and the PICK sound, then the draw and the open request.
//
// The sequence keeps the blink of the view that started it by a reference
// that turns null when the view goes, so a shop closed during the animation
// still gets its box opened (the price is already paid) and nothing touches
// the destroyed view.
#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/frame/blink.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "frame/logic_enums.h"
#include "frame/timer_data.h"
#include "goods/reward_data.h"
#include "shop/gacha_box/gacha_box_data.h"

namespace ns_gacha_box {

class util_open {
 public:
  // -1 unknown box, -2 no prize drawn, else what the open request answers.
  int open(int32_t in_box_index) const;
  // One uniform float r in [0, 1] on the logic random source: the first prize
  // whose running sum of probabilities reaches r, the last one when none does;
  // null for an empty list.
  ns_reward::reward_data_ptr pick_reward(const prize_list* in_list) const;
  // The same walk for a given r.
  static ns_reward::reward_data_ptr pick_reward_at(const prize_list* in_list, float in_r);
};

class gacha_box_mgr {
 public:
  static constexpr std::string_view TAG = "ns_gacha_box.gacha_box_mgr";
  static constexpr float BLINK_SEC = 1.0f;
  static gacha_box_mgr& instance();

  // From the common atlas; null for an unknown box or an empty name.
  engine::sprite_ptr get_sprite(int32_t in_box_index) const;
  engine::sprite_ptr get_sprite(std::string_view in_name) const;
  // -99 without the opener.
  int open(int32_t in_box_index) const;
  // GACHA_BOX_PICk_PROB (183) with [box]; false for NONE.
  bool show_pick_prob(int32_t in_box_index) const;
  // GACHA_BOX_PICk_RESULT (184) with [box, reward]; false for NONE or an invalid reward.
  bool show_pick_result(int32_t in_box_index, const ns_reward::reward_data_ptr& in_reward) const;

  // The buy button of a box view: ignored for NONE, while a list scrolls, while
  // PICK_DELAY runs or for an unknown box; otherwise the click sound and the
  // confirm popup. True when the confirm popup was asked for.
  bool request_open(int32_t in_box_index, ns_scene_ingame::blink* in_bright);
  // Confirmed: the price taken (shortage popup otherwise), then the animation.
  void onOpenConfirm(const logic::enums::obj_list& in_obj_list);
  // The animation's end: the blink hidden when it still exists, then the open;
  // a result other than 1 takes the server-error path.
  void onPickDelayComplete(const ns_timer::timer_obj_list& in_obj_list);
  // True while the open animation runs.
  static bool is_pick_delay();

 private:
  gacha_box_mgr() : util_open_(std::make_unique<util_open>()) {}

  std::unique_ptr<util_open> util_open_;
  engine::ref<ns_scene_ingame::blink> bright_;
};

}  // namespace ns_gacha_box
