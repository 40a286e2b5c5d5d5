#pragma once
// One card of the battle hand: its face, a whole-second countdown while the
// skill cools down, raised with a glow while the skill is ready, a flash when
// used, and a tap that asks the player's battle card to use its skill. It
// only shows and forwards: the battle card owns cooldowns and use.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "battle/frame/blink.h"
#include "item_screens/card/card_contents.h"

namespace ns_card {
class card_info;
namespace obj {
class card;
}
}  // namespace ns_card

namespace ns_card_ui::ingame {

class ingame_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.ingame.ingame_item";
  enum class state : int32_t { NONE = -1, NORMAL = 0, SKILL_READY = 1 };
  static constexpr float POS_Y_NORMAL = 0.0f;
  static constexpr float POS_Y_SKILL_READY = 30.0f;
  static constexpr float MOVE_DURATION = 0.15f;
  static constexpr float BLINK_DURATION = 0.5f;
  static constexpr float BACK_ALPHA = 0.5f;
  static constexpr int32_t SLOT_MONSTER = 4;
  using card_ptr = std::shared_ptr<ns_card::card_info>;

  void init();
  // 1 when a face is shown; otherwise the slot is emptied (0).
  int set_info(int32_t in_slot_index, card_ptr in_card_info);
  int reset(int32_t in_slot_index);
  int set_cooltime(int32_t in_seconds);
  int reset_cooltime(float in_remain, float in_full);
  int set_state_normal(bool in_use_tween);
  int set_state_skill_ready();
  int set_pos_y(float in_y, bool in_use_tween);
  int show_blink();
  int show_skill_effect() { return show_blink(); }
  int hide_skill_effect() { return 1; }
  void onClick();
  int check_use_skill(bool in_is_check_auto) const;

  engine::game_object* card_obj() const { return card_obj_.get(); }
  overview::contents_abstract* contents() const { return contents_.get(); }
  engine::game_object* cooltime_obj() const { return cooltime_obj_.get(); }
  engine::text* txt_cooltime() const { return txt_cooltime_.get(); }
  engine::game_object* obj_bright() const { return obj_bright_.get(); }
  const card_ptr& card_info() const { return card_info_; }
  int32_t card_index() const;
  int32_t inventory_index() const;
  ns_card::obj::card* card() const;
  state current_state() const { return current_state_; }
  engine::game_object* get_game_obj() const { return owner(); }
  float pos_y() const;

 protected:
  void awake() override { init(); }

 private:
  int set_pos_y_tween(float in_target);
  void set_cooltime_text(int32_t in_seconds);
  void set_visible(engine::game_object* in_obj, bool in_is_visible);

  engine::ref<engine::game_object> card_obj_, cooltime_obj_, obj_bright_;
  engine::ref<overview::contents_abstract> contents_;
  engine::ref<engine::text> txt_cooltime_;
  engine::ref<ns_scene_ingame::blink> blink_;
  card_ptr card_info_;
  state current_state_ = state::NONE;
  bool did_init_ = false;
};

}  // namespace ns_card_ui::ingame
