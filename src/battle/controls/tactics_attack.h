#pragma once
// The team-wide attack selector: which enemies every unit of my side prefers.
// Opening its list hides the movement selector, closing it shows it again.
#include "battle/controls/tactics_family.h"
#include "battle/controls/tactics_selector.h"
#include "battle/controls/tactics_sub.h"

namespace ns_scene_ingame {

class tactics_attack_sub_item final : public tactics_sub_item_base<tactics_attack_family> {};
class tactics_attack_sub final : public tactics_sub_base<tactics_attack_family> {};
class tactics_attack final : public tactics_selector_base<tactics_attack_family> {};

}  // namespace ns_scene_ingame
