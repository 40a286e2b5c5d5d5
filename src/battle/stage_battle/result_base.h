#pragma once
// What the stage battle's two result popups share: the title, help text,
// world map and statistics buttons, the reward and unit lists, the stage
// just played and its next stage, the 0.1 s auto-repeat check after the
// popup appeared, and the menu shown while the popup is.
//
// Parameters: the stage index and the rewards taken in the battle.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/frame/result_reward_list.h"
#include "battle/frame/result_unit_list.h"
#include "battle/stage_battle/util_next_stage.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_data.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"
#include "world_map/stage_data.h"
#include "world_map/stage_info.h"

namespace ns_scene_game {

class result_base : public ns_popup::popup {
 public:
  using reward_list = std::vector<std::shared_ptr<ns_reward::reward_full_data>>;
  using tuto_state = ns_tutorial::tutorial_enum::state::value;

  static constexpr float AUTO_CHECK_DELAY_SEC = 0.1f;
  static constexpr int PARAM_COUNT = 2;

  // The unit list reports a joker used in the battle.
  bool is_joker_used() const;
  int32_t next_stage_index() const { return util_next_stage_.stage_index(); }
  util_next_stage::next_stage_state next_stage_state() const { return util_next_stage_.state(); }
  int32_t stage_index() const { return stage_index_; }
  bool is_auto_play() const { return is_auto_play_; }
  bool is_enable_auto_play() const { return is_enable_auto_play_; }

  bool add_event() override;
  void show_complete() override;
  // Also takes the menu down again.
  bool hide(bool in_use_tween) override;

  virtual void onWorldMapClick() = 0;
  void onBattleStatClick();
  void onGameReset() { hide(false); }
  virtual void onTutoStateChange(tuto_state in_state, const std::any& in_info) = 0;
  virtual void onAutoDelayComplete() = 0;

 protected:
  explicit result_base(std::string_view in_tag) : tag_(in_tag) {}

  // Finds the shared widgets (a missing one is logged), binds their buttons
  // and keeps the popup open on a click beside it.
  void init_widgets();
  // The stage (parameter 0), its data and record, the rewards (parameter 1);
  // false without the data or the record.
  bool read_params(const obj_list& in_obj_list, map::stage_data_ptr& out_stage, map::stage_info_ptr& out_record,
                   reward_list& out_rewards);
  // Rewards, the current battle scene's party, the joker help.
  void show_lists(const reward_list& in_rewards);
  // Layouts rebuilt, menu shown.
  void show_done();
  // Auto-repeat is on, this popup may choose and no tutorial runs.
  bool can_auto_choose() const;
  // The click guard, then the click sound: whether a handler may act.
  bool begin_click() const;
  // The stage select for a stage with the auto-play flag, which is then cleared.
  bool open_stage_select(int32_t in_stage_index);
  // Hides at once and changes to the world map.
  bool leave_to_world_map();
  // A button that pulses draws the eye to itself.
  static void set_pulse(engine::game_object* in_obj, bool in_is_pulse);
  static void set_gray(engine::game_object* in_obj, bool in_is_gray);
  static void set_active(engine::game_object* in_obj, bool in_is_active);
  // Binds the button at the path to the handler; false without the button.
  bool bind(std::string_view in_path, std::function<void()> in_handler);
  engine::game_object* btn_world() const { return btn_world_.get(); }

  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_help_;
  util_next_stage util_next_stage_;
  int32_t stage_index_ = -1;
  bool is_auto_play_ = false;
  bool is_enable_auto_play_ = false;

 private:
  std::string_view tag_;
  engine::ref<engine::game_object> btn_world_;
  engine::ref<ns_scene_ingame::result::unit::list> unit_;
  engine::ref<ns_scene_ingame::result::reward::list> reward_;
};

}  // namespace ns_scene_game
