#pragma once
// GAME_RESULT_FAIL: after a lost stage battle. Offers a retry, the
// statistics or the world map; with auto-repeat retries, or with the fail
// type moves on from a cleared stage.
#include <string_view>

#include "battle/stage_battle/result_base.h"
#include "world_map/stage_select_buttons.h"

namespace ns_scene_game {

class result_fail : public result_base {
 public:
  static constexpr std::string_view TAG = "ns_scene_game.result_fail";

  result_fail() : result_base(TAG) {}

  bool set_info(const obj_list& in_obj_list) override;

  void onRetryClick();
  void onWorldMapClick() override;
  // The next stage when there is one, otherwise the same stage again.
  void next_stage_move();
  void onTutoStateChange(tuto_state in_state, const std::any& in_info) override;
  void onAutoDelayComplete() override;

 protected:
  void init() override;

 private:
  engine::ref<map::stage_select::stage::mid::btn_start> btn_retry_;
};

}  // namespace ns_scene_game
