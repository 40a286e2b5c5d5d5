#pragma once
// The GAME_SPEED popup: the x2 and x3 choices. The battle stands still behind
// it (is_pause_but_time_passed) while time and animations go on. The stand
// still ends when the popup hides and also when it goes without hiding (a
// scene change removes it), so no later battle stays frozen.
#include <any>
#include <string_view>

#include "battle/controls/game_speed_item.h"
#include "engine/ref.h"
#include "ui/popup.h"
#include "ui/tutorial_enum.h"

namespace ns_game_speed {

class game_speed : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_game_speed.game_speed";

  bool add_event() override;
  bool remove_event() override;
  // Layouts refreshed, the battle held, the speed tutorial advanced. True.
  bool set_info(const obj_list& in_obj_list) override;
  // Releases the battle, then the base hide.
  bool hide(bool in_use_tween) override;
  // Points the tutorial at the x3 choice; ends the tutorial when it cannot.
  bool find_x3_btn();
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);
  item_x3* get_item_x3() const { return item_x3_.get(); }

 protected:
  void init() override;
  void on_destroy() override;

 private:
  // Clears is_pause_but_time_passed when this popup set it and has not cleared it.
  void release_battle();

  engine::ref<item_x3> item_x3_;
  bool is_holding_battle_ = false;
};

// Fills a popup root with the popup and its two choices.
void build_game_speed(engine::game_object& in_root);

}  // namespace ns_game_speed
