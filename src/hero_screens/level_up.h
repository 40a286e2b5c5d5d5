#pragma once
// The level-up sub-tab of the growth tab: how the hero's five main stats
// change with the next level, and the gold button that buys that level.
// Every touch of the button goes to the hero manager, whose refresh event
// redraws the panel through the growth tab. Children: "list", "action".
#include <array>
#include <cstdint>
#include <string_view>

#include "abilities/stat_item.h"
#include "engine/ref.h"
#include "frame/battle_enums.h"
#include "hero_screens/level_up_action.h"
#include "hero_screens/stat_line_item.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"

namespace ns_unit {
class unit_stat;
}

namespace ns_hero_ui::manage::hero_ability::level_up {

using stat_index = ns_unit::stat_enum::index;

inline constexpr std::array<stat_index, 5> PREVIEW_STATS{stat_index::ATTACK, stat_index::DEFENSE,
                                                         stat_index::SKILL_ATTACK, stat_index::SKILL_DEFENSE,
                                                         stat_index::HP};

class item_data : public ListView::ListViewItemData {
 public:
  item_data(stat_index in_index, float in_current, float in_next)
      : stat_index_(in_index), current_value_(in_current), next_value_(in_next) {}
  stat_index stat_index_value() const { return stat_index_; }
  float current_value() const { return current_value_; }
  float next_value() const { return next_value_; }

 private:
  stat_index stat_index_ = stat_index::NONE;
  float current_value_ = 0.0f;
  float next_value_ = 0.0f;
};

class item : public stat_line_item<item_data, ns_stat::stat_item_diff> {
 public:
  bool refresh() override;
};

class list : public ListView::ListViewControllerUI_VH<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/hero_manage/level_up_item";
  // A stat's cell; the list's cells stand in columns as tall as the view holds.
  static constexpr engine::vec2 ITEM_SIZE{130.0f, 100.0f};
  // [hero index]: the five stats now and at the next level, with the party
  // scene's equipment and, for a hero of its party, the team-wide buffs.
  bool refresh(const logic::enums::obj_list& in_obj_list);
  bool make_item(stat_index in_index, const ns_unit::unit_stat& in_current, const ns_unit::unit_stat& in_next);
};

class level_up : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.hero_ability.level_up.level_up";
  void init() override;
  // [hero index]; false for an empty list or hero -1.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onActionTouch();
  int32_t hero_index() const { return hero_index_; }

 private:
  engine::ref<list> list_;
  engine::ref<action> action_;
  int32_t hero_index_ = -1;
};

void build_level_up_part(engine::game_object& io_part);
// The button block "action" (a hero's or a soldier's level-up panel) under io_part.
void build_level_up_action(engine::game_object& io_part, const char* in_cap_label = action::CAP_LABEL);
int register_level_up_item_template();

}  // namespace ns_hero_ui::manage::hero_ability::level_up
