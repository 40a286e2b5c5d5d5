#pragma once
// ns_party::sort_scene: the scene chooser of the party popups. It lists the
// battle scenes the player can play now, in the scene manager's order, each
// as its chooser entry (converter_scene_sort_type_mgr); GUILD_BATTLE_MONSTER
// and scenes without an entry are never listed. The list is made when the
// chooser is created.
#include <cstdint>

#include "ui/sort_abstract.h"

namespace ns_party {

class sort_scene : public sort_abstract {
 public:
  // False for scene -1 and for a scene whose dungeon, special place or dark
  // eye is locked, or the infinity tower while it cannot be played (the
  // checks of party_links, asked without their popups).
  static bool is_play_enable_scene(int32_t in_scene);

 protected:
  void init_sort_type_list() override;
};

}  // namespace ns_party
