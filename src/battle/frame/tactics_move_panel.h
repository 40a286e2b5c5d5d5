#pragma once
// The movement tactic selector on a battle HUD, as the HUD sees it: the
// selector's own subsystem implements it on a component of its object.
namespace ns_scene_ingame {

class tactics_move_panel {
 public:
  virtual ~tactics_move_panel() = default;
  // Closes the selector's open sub-list.
  virtual void tactics_sub_hide() = 0;
};

}  // namespace ns_scene_ingame
