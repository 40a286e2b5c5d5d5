#pragma once
// The soldier detail panel's level-up sub-tab: the soldier tab's level-up
// panel (the five stats now and at the next level, the gold button with its
// held repeat, the cap text at the cap), except that a negative index or a
// soldier the player does not own leaves the sub-tab as it was.
#include <string_view>

#include "hero_screens/soldier/soldier_level_up.h"

namespace ns_soldier_ui::manage::manage::detail::level_up {

class level_up : public ns_hero_ui::manage::soldier::level_up::level_up {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage.detail.level_up.level_up";
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
};

void build_level_up_part(engine::game_object& io_part);

}  // namespace ns_soldier_ui::manage::manage::detail::level_up
