#pragma once
// The level-up panels' button block (a hero's or a soldier's): the level line and the gold button
// that buys exactly the experience missing to the next level, the cap
// label in their place at the level cap, and the hint shown for one second
// after each touch. Children: txt_lv_max (txt_lv_max_help on the soldier
// tab's panel), txt_lv, txt_help, btn_action (a btn_type1, which repeats its
// touch while held).
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "ui/btn_goods.h"

namespace ns_hero_ui::manage::hero_ability::level_up {

class action : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.hero_ability.level_up.action";
  static constexpr float HELP_SEC = 1.0f;
  // The cap label's name on the hero's panel and on the soldier tab's.
  static constexpr const char* CAP_LABEL = "txt_lv_max";
  static constexpr const char* CAP_LABEL_HELP = "txt_lv_max_help";
  using delegate_touch = void();

  multicast_event<delegate_touch> event_touch;

  void init();
  // Raises event_touch, then shows the hint and restarts its timer.
  void onTouch();
  bool dispatch_touch() { return event_touch.dispatch(); }
  // False when the player does not own the hero or has no level record.
  bool set_info(int32_t in_hero_index);
  // The same for the player's soldier at the inventory index (the soldier tab's level-up panel).
  bool set_info_soldier(int32_t in_inventory_index);
  // The level line and its price from the experience, or the cap label at the cap.
  bool set_level(int32_t in_unit_type, int32_t in_exp, int32_t in_lv, int32_t in_lv_max);
  bool set_lv(int32_t in_lv, int64_t in_remain_exp, int32_t in_lv_max);
  bool set_cost(int32_t in_gold);
  bool set_visible_help(bool in_is_visible);
  bool start_help_hide_timer();
  void onHelpHide(const logic::enums::obj_list&);

  // "EXP_BUY_DESC": current level, next level, the cap, the experience still missing.
  static std::string str_lv(int32_t in_lv, int64_t in_remain_exp, int32_t in_lv_max);

  btn_type1* btn_action() const { return btn_action_.get(); }

 protected:
  void awake() override { init(); }
  // Drops every listener and the hint timers.
  void on_destroy() override;

 private:
  engine::ref<engine::text> txt_lv_max_;
  engine::ref<engine::text> txt_lv_;
  engine::ref<engine::text> txt_help_;
  engine::ref<btn_type1> btn_action_;
  bool did_init_ = false;
};

}  // namespace ns_hero_ui::manage::hero_ability::level_up
