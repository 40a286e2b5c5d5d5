#pragma once
// The stage panel's start and stay buttons. The start button names the
// target with its level and runs the popup's start; the stay button asks
// the server to hold the stage as the idle stay and shows whether it does,
// with the stage's clear time.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace map {
class stage_data;
}

namespace map::stage_select::stage::mid {

class btn_start : public engine::component {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.mid.btn_start";

  // "{name} {level}" of the stage; emptied and false without one.
  bool refresh(const stage_data* in_stage);
  // The dungeon's name with the player's level in it; false without a dungeon.
  bool refresh_dungeon(int32_t in_scene_index);
  // The tower's name and the player's floor.
  bool refresh_infinity_tower();
  bool reset() { return set_text(std::string()); }
  bool set_text(const std::string& in_text);
  engine::button* btn() const { return btn_.get(); }
  std::string text() const { return txt_ ? txt_->get_text() : std::string(); }

 protected:
  void awake() override;

 private:
  engine::ref<engine::button> btn_;
  engine::ref<engine::text> txt_;
};

class btn_stay : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage.mid.btn_stay";
  static constexpr int32_t HELP_MAX_HOUR = 12;
  static constexpr float HELP_REWARD_RATIO = 0.7f;

  bool add_event() override;
  bool refresh(int32_t in_stage_index);
  // The checks in order, each refusal a red notice; then the occupy.
  // Whether the occupy was sent.
  bool onClick();
  void onHelpClick();
  bool show();
  bool hide();
  bool set_title();
  bool set_time();
  int32_t stage_index() const { return stage_index_; }
  std::string title() const { return txt_title_ ? txt_title_->get_text() : std::string(); }
  std::string time() const { return txt_time_ ? txt_time_->get_text() : std::string(); }
  // The refusal's key, empty when the stage may be occupied.
  static std::string_view check_stay(int32_t in_stage_index);
  static std::string str_help();

 protected:
  void awake() override;

 private:
  void onOfflineModeRefresh() { refresh(stage_index_); }

  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_time_;
  int32_t stage_index_ = -1;
};

}  // namespace map::stage_select::stage::mid
