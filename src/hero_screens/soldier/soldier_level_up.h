#pragma once
// The soldier tab's level-up panel: the selected soldier's five main stats
// now and at the next level, and the gold button that buys the experience
// missing to the next level (35 gold a point) through the soldier manager,
// which batches the purchases toward the server. Children: list, action.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "hero_screens/level_up.h"
#include "hero_screens/level_up_action.h"
#include "ui/part_abstract.h"

namespace ns_hero_ui::manage::soldier::level_up {

using item_data = hero_ability::level_up::item_data;
using item = hero_ability::level_up::item;
using action = hero_ability::level_up::action;

class list : public ListView::ListViewControllerUI_VH<item_data, item> {
 public:
  // [inventory index]: the party scene's stats at the level and the next
  // one, the team-wide buffs when the soldier's hero stands in its party.
  bool refresh(const logic::enums::obj_list& in_obj_list);
  bool reset();
};

class level_up : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.soldier.level_up.level_up";
  void init() override;
  // [inventory index]; false for an empty list or a negative index (rows and button go).
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onActionTouch();
  int32_t inventory_index() const { return inventory_index_; }
  list* stat_list() const { return list_.get(); }
  action* action_block() const { return action_.get(); }

 private:
  engine::ref<list> list_;
  engine::ref<action> action_;
  int32_t inventory_index_ = -1;
};

void build_level_up_part(engine::game_object& io_part);
// The panel's children without its component.
void build_level_up_children(engine::game_object& io_part);

}  // namespace ns_hero_ui::manage::soldier::level_up
