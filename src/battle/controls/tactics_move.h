#pragma once
// The team-wide movement selector: how every unit of my side moves. The HUD
// finds it as its movement panel and closes its list while the attack list
// is open.
#include "battle/controls/tactics_family.h"
#include "battle/controls/tactics_selector.h"
#include "battle/controls/tactics_sub.h"
#include "battle/frame/tactics_move_panel.h"

namespace ns_scene_ingame {

class tactics_move_sub_item final : public tactics_sub_item_base<tactics_move_family> {};
class tactics_move_sub final : public tactics_sub_base<tactics_move_family> {};

class tactics_move final : public tactics_selector_base<tactics_move_family>, public tactics_move_panel {
 public:
  void tactics_sub_hide() override { tactics_selector_base::tactics_sub_hide(); }
};

}  // namespace ns_scene_ingame
