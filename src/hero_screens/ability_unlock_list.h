#pragma once
// The abilities a hero unlocks by its star, awakening and transcendence
// steps, one line each in the growth table's order; a step the owned hero
// has not reached yet is greyed. Soldier-slot steps are left out.
// List children: "contents" (the lines' parent). Line children: txt_desc.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/shared_enums.h"

namespace ns_unit::hero {
class hero_data;
class hero_grow_data;
class hero_info;
}  // namespace ns_unit::hero

namespace ns_hero_ui::manage::hero_ability::skill {

class item : public engine::component {
 public:
  static constexpr float ALPHA_AHEAD = 0.41f;
  static constexpr const char* LEVEL_COLOR = "#00FFFF";

  // The text, and the alpha of the line's own graphic: ALPHA_AHEAD for an
  // owned hero's step still ahead, 1 otherwise.
  bool set_info(std::string_view in_lv, std::string_view in_desc, bool in_is_reached, bool in_is_have);
  // "- {0}" once reached, else "- {0}({1})" with the level in cyan.
  bool set_desc(std::string_view in_lv, std::string_view in_desc, bool in_is_reached);
  // The line's and its text's width; their heights stay. Refused below 1.
  bool set_width(float in_width);
  engine::game_object* get_game_obj() const { return owner(); }
  engine::text* txt_desc() const;
};

class list : public engine::component {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/hero_manage/ability_unlock_item";

  // Rebuilds the lines for the team's owned hero (or none); false without a
  // row, before creation or without the team's store.
  bool refresh(const ns_unit::hero::hero_data* in_row, ns_team::team_enum::team_type in_team);
  bool dispose_items(bool in_is_destroy);
  item* make_item();
  bool set_item_width(item* in_item) const;
  // The owned hero's skill attack after a stat refresh; -1 without hero or stats.
  static int32_t get_skill_attack(ns_unit::hero::hero_info* in_info);
  bool set_item_using_star(const ns_unit::hero::hero_info* in_info, const ns_unit::hero::hero_data* in_row,
                           const ns_unit::hero::hero_grow_data& in_grow, int32_t in_skill_attack);
  bool set_item_using_awakening(const ns_unit::hero::hero_info* in_info, const ns_unit::hero::hero_data* in_row,
                                const ns_unit::hero::hero_grow_data& in_grow, int32_t in_skill_attack);
  bool set_item_using_transcedence(const ns_unit::hero::hero_info* in_info, const ns_unit::hero::hero_data* in_row,
                                   const ns_unit::hero::hero_grow_data& in_grow, int32_t in_skill_attack);
  bool set_item(std::string_view in_lv, std::string_view in_desc, bool in_is_reached, bool in_is_have);
  const std::vector<engine::ref<item>>& items() const { return items_; }

 protected:
  void awake() override;

 private:
  bool set_item_of(const ns_unit::hero::hero_data* in_row, const ns_unit::hero::hero_grow_data& in_grow,
                   int32_t in_skill_attack, std::string_view in_lv, bool in_is_reached, bool in_is_have);

  engine::ref<engine::game_object> contents_transform_;
  engine::ref<engine::rect_transform> contents_rect_transform_;
  std::vector<engine::ref<item>> items_;
};

void build_ability_unlock_list(engine::game_object& io_obj);
int register_ability_unlock_item_template();

}  // namespace ns_hero_ui::manage::hero_ability::skill
