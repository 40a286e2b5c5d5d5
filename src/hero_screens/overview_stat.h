#pragma once
// The stat tab part of the hero overview and its stat list, which the
// soldier, monster and game-object overviews share: 22 rows in one fixed
// order, whatever the stats. Part children: "list" (the list), "btn_help".
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "abilities/ability_container.h"
#include "abilities/stat_item.h"
#include "engine/ref.h"
#include "frame/battle_enums.h"
#include "frame/shared_enums.h"
#include "hero_screens/stat_line_item.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "units/unit_stat.h"

namespace ns_hero_ui::overview::stat {

using stat_index = ns_unit::stat_enum::index;

// The rows, in the order they are shown.
inline constexpr std::array<stat_index, 22> STAT_ORDER{
    stat_index::NORMAL_ATTACK_TYPE, stat_index::DPS, stat_index::ATTACK, stat_index::DEFENSE,
    stat_index::SKILL_ATTACK, stat_index::SKILL_DEFENSE, stat_index::HP, stat_index::ATTACK_SPEED,
    stat_index::CRITICAL_RATIO, stat_index::CRITICAL_PROB, stat_index::DODGE_PROB, stat_index::MOVE_SPEED,
    stat_index::RANGE, stat_index::RESISTANCE_POISON, stat_index::RESISTANCE_CURSE,
    stat_index::RESISTANCE_DAZZLE, stat_index::RESISTANCE_STUN, stat_index::RESISTANCE_BLEEDING,
    stat_index::RESISTANCE_BLOOD_SUCKING, stat_index::RESISTANCE_SHOCK, stat_index::RESISTANCE_KNOCK_BACK,
    stat_index::RESISTANCE_SLOW};

class item_data : public ListView::ListViewItemData {
 public:
  item_data(stat_index in_type, float in_value) : stat_type_(in_type), value_(in_value) {}
  stat_index stat_type() const { return stat_type_; }
  float value() const { return value_; }

 private:
  stat_index stat_type_ = stat_index::NONE;
  float value_ = 0.0f;
};

class item : public stat_line_item<item_data, ns_stat::stat_item> {
 public:
  bool refresh() override;
};

class list : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/hero_overview/stat_item";
  static constexpr engine::vec2 LINE_SIZE{260.0f, 34.0f};
  // The 22 rows of the stats; false without stats.
  bool refresh(const ns_unit::unit_stat* in_stat);
  bool make_item(stat_index in_type, const ns_unit::unit_stat& in_stat);
};

class stat : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.overview.stat.stat";
  void init() override;
  // (hero index, level, team, owned hero or none): the owned hero's current
  // stats, else fresh ones at that level and star 1. False for fewer than
  // four values or a hero without a table row.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool set_list(const ns_unit::unit_stat* in_stat);
  // The stat detail of the player's own hero, else the maximum-stat popup.
  void onHelpClick();
  list* stat_list() const { return list_.get(); }

 private:
  engine::ref<list> list_;
  ns_team::team_enum::team_type team_ = ns_team::team_enum::NONE;
  int32_t hero_index_ = -1;
  std::unique_ptr<ns_unit::unit_stat> fresh_stat_;
  std::unique_ptr<ns_ability::ability_container> fresh_abilities_;
};

// Binds the part's children: the list with its row template and the help button.
void build_stat_part(engine::game_object& io_part);
// The row template of the shared stat list.
int register_stat_item_template();

}  // namespace ns_hero_ui::overview::stat

namespace ns_hero_ui::overview::stat {

// The stat tab of an overview of a unit row the player does not own (a
// monster, a game object): (unit index, level) at star 1, no awakening or
// transcendence. False for fewer than two values or a row without base stats.
class unit_row_stat : public part_abstract {
 public:
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool set_list(const ns_unit::unit_stat* in_stat);
  list* stat_list() const { return list_.get(); }

 protected:
  virtual int32_t unit_type() const = 0;
  virtual const ns_unit::unit_base_stat* base_stat_of(int32_t in_index) const = 0;
  virtual std::string_view tag() const = 0;

 private:
  engine::ref<list> list_;
  std::unique_ptr<ns_unit::unit_stat> stat_;
};

}  // namespace ns_hero_ui::overview::stat

namespace ns_game_obj_ui::overview::stat {

class stat : public ns_hero_ui::overview::stat::unit_row_stat {
 public:
  static constexpr std::string_view TAG = "ns_game_obj_ui.overview.stat.stat";

 protected:
  int32_t unit_type() const override;
  const ns_unit::unit_base_stat* base_stat_of(int32_t in_index) const override;
  std::string_view tag() const override { return TAG; }
};

}  // namespace ns_game_obj_ui::overview::stat

namespace ns_monster_ui::overview::stat {

class stat : public ns_hero_ui::overview::stat::unit_row_stat {
 public:
  static constexpr std::string_view TAG = "ns_monster_ui.overview.stat.stat";

 protected:
  int32_t unit_type() const override;
  const ns_unit::unit_base_stat* base_stat_of(int32_t in_index) const override;
  std::string_view tag() const override { return TAG; }
};

}  // namespace ns_monster_ui::overview::stat
