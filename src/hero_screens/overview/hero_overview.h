#pragma once
// HERO_OVERVIEW (7): one hero in the overview body, with the review score
// and, by how it was opened, buying a hero not owned, picking again (paid or
// free) and deploying it to a party. Every action waits out the pick flash
// (the unique PICK_DELAY timer, 0.8 s unscaled). [hero, level, team,
// is pick result, free pick allowed, deploy allowed].
// HERO_OVERVIEW_LIST (63): pages through a list of hero rows with wrapping
// arrows. [hero rows, first position].
// Children: contents, btn_review, btn_close, btn_buy, btn_pick,
// btn_pick_again, btn_deploy, bright / btn_arrow_left, btn_arrow_right.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/frame/blink.h"
#include "engine/ref.h"
#include "hero_screens/overview_widgets.h"
#include "ui/btn_common.h"
#include "ui/btn_goods.h"
#include "ui/btn_labels.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_unit::hero {
class hero_data;
}

namespace ns_hero_ui::overview {

class hero_overview : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.overview.hero_overview";
  static constexpr float PICK_DELAY_SEC = 0.8f;

  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  void onBuyClick();
  void onPickClick();
  void onDeployClick();
  void onReviewClick();
  void onCloseClick() override;
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_obj);

  int32_t hero_index() const { return hero_index_; }
  bool is_free() const { return is_free_; }
  // Whether an action may run now: no click guard, no pick flash.
  bool is_enable_action() const;

 protected:
  void init() override;

 private:
  void set_pick_buttons(bool in_is_owned, bool in_is_pick_result, bool in_is_free_allowed);
  bool is_deploy_enable(team_type in_team, bool in_is_owned) const;
  void start_pick_ani(std::function<void()> in_done);
  void onBuyComplete();
  void onPickComplete();
  void deploy_to_guild();
  void deploy_to_stage();
  void hide_flash();

  engine::ref<contents> contents_;
  engine::ref<engine::game_object> btn_close_;
  engine::ref<btn_type2> btn_buy_;
  engine::ref<btn_type2> btn_pick_;
  engine::ref<btn_common> btn_pick_again_;
  engine::ref<engine::game_object> btn_deploy_;
  engine::ref<obj_review::review> btn_review_;
  engine::ref<ns_scene_ingame::blink> bright_;
  int32_t hero_index_ = -1;
  bool is_free_ = false;
  // Set while a buy is sent: no further action until the popup is shown again.
  bool buy_guard_ = false;
};

class hero_overview_list : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.overview.hero_overview_list";
  using row_list = std::vector<std::shared_ptr<ns_unit::hero::hero_data>>;

  bool set_info(const obj_list& in_obj_list) override;
  bool refresh();
  void onArrowLeftClick();
  void onArrowRightClick();

  int32_t current_index() const { return current_index_; }
  int32_t max_count() const { return static_cast<int32_t>(hero_data_list_.size()); }
  std::string str_arrow_left() const;
  std::string str_arrow_right() const;

 protected:
  void init() override;

 private:
  int32_t wrapped(int32_t in_index) const;

  engine::ref<contents> contents_;
  engine::ref<btn_arrow> btn_arrow_left_;
  engine::ref<btn_arrow> btn_arrow_right_;
  engine::ref<obj_review::review> btn_review_;
  row_list hero_data_list_;
  int32_t current_index_ = 0;
};

// Registers both popups' templates.
int register_hero_overview_templates();

}  // namespace ns_hero_ui::overview
