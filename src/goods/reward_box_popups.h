#pragma once
// The reward box screens: a grade's overview (REWARD_BOX_OVERVIEW, [grade]),
// a held box with its countdown and its two ways of opening
// (REWARD_BOX_OVERVIEW_HAVE, [held box]), an opening's result
// (REWARD_BOX_RESULT, [grade, prize]), and the box inventory's cell.
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "goods/reward_box_info.h"
#include "goods/reward_data.h"
#include "ui/btn_type4.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_reward_box {

class reward_box_data;

// The prizes of a box row, one "- {name}\n" line each.
std::string str_reward_list(const reward_box_data& in_row);
// The remaining time "m:ss" / "h:mm:ss" / "dD h:mm:ss".
std::string str_cooltime(int32_t in_sec);

class reward_box_overview final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "reward_box.reward_box_overview";
  bool set_info(const obj_list& in_obj_list) override;

 protected:
  void init() override;

 private:
  int32_t reward_box_index_ = -1;
};

class reward_box_overview_have final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "reward_box.reward_box_overview_have";

  bool add_event() override;
  bool set_info(const obj_list& in_obj_list) override;
  void onCooltimeRefresh(int32_t in_slot);
  void onTutorialState(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);
  void onOpenClick();
  void onDirectOpenClick();
  // The key opening (after the confirm, or at once in the tutorial).
  void open_using_key();

 protected:
  void init() override;

 private:
  void refresh();
  void refresh_cooltime();

  engine::ref<engine::text> txt_cooltime_;
  engine::ref<engine::button> btn_open_;
  engine::ref<::btn_type4> btn_direct_open_;
  std::shared_ptr<reward_box_info> info_;
  bool is_latched_ = false;
  logic::enums::callback_with_obj confirm_ok_;
  subscription confirm_sub_;
};

class reward_box_result final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "reward_box.reward_box_result";

  bool add_event() override;
  bool set_info(const obj_list& in_obj_list) override;
  void onCloseClick() override;
  void onUseClick();
  void onTutorialState(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);

 protected:
  void init() override;

 private:
  ns_reward::reward_data_ptr reward_data_;
};

// The box inventory's cell: the grade's picture and the remaining time.
class slot final : public engine::component {
 public:
  static constexpr std::string_view TAG = "reward_box.slot";

  bool set_info(int32_t in_grade);
  bool set_info(const reward_box_info* in_box);
  void set_cooltime(bool in_use_cooltime, int32_t in_sec);
};

}  // namespace ns_reward_box

namespace ns_reward_box_key {

// REWARD_BOX_KEY_OVERVIEW, [key grade]: the key's picture, name, the first
// box that takes it and the keys held.
class reward_box_key_overview final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "reward_box_key.reward_box_key_overview";
  bool set_info(const obj_list& in_obj_list) override;

 protected:
  void init() override;
};

}  // namespace ns_reward_box_key
