#pragma once
// GAME_RESULT_CLEAR: after the reward card of a won stage battle. Offers the
// next level, the next stage, the statistics or the world map; starts the
// tutorials a clear unlocks; and with auto-repeat chooses by the auto type.
#include <memory>
#include <string_view>

#include "battle/stage_battle/result_base.h"
#include "world_map/stage_select_buttons.h"
#include "battle/stage_battle/result_util_tuto.h"

namespace ns_scene_game {

class result_clear : public result_base {
 public:
  static constexpr std::string_view TAG = "ns_scene_game.result_clear";

  result_clear() : result_base(TAG) {}

  bool add_event() override;
  bool set_info(const obj_list& in_obj_list) override;

  int32_t clear_lv() const { return clear_lv_; }

  void onNextLevelClick();
  void onNextStageClick();
  void onWorldMapClick() override;
  void onGoWorldMap(const obj_list& in_obj_list);
  void onTutoStateChange(tuto_state in_state, const std::any& in_info) override;
  void onStoryNoteViewerHide();
  void onAutoDelayComplete() override;

 protected:
  void init() override;

 private:
  void set_buttons(const map::stage_data& in_stage);
  // Story, story note, tutorials: whether auto-repeat may choose afterwards.
  bool check_after_clear(const map::stage_data& in_stage);
  bool check_tuto();
  bool open_next_stage();
  void show_next_stage_error();

  engine::ref<engine::text> txt_next_lv_small_;
  engine::ref<engine::game_object> obj_next_stage_;
  engine::ref<map::stage_select::stage::mid::btn_start> btn_next_stage_;
  engine::ref<engine::game_object> btn_next_lv_small_;
  std::unique_ptr<result::util_tuto> util_tuto_;
  reward_list reward_items_;
  int32_t clear_lv_ = -1;
  bool is_button_pressed_ = false;
};

}  // namespace ns_scene_game
