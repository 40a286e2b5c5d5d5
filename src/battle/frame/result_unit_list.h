#pragma once
// The heroes of a battle's party as its result lists them: one item per
// party hero, then per joker, each a hero card with the hero's soldiers
// below it; the layout tightens as the cards grow in number.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/frame/result_unit_cards.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_layout.h"
#include "frame/component_custom_callback.h"

namespace ns_scene_ingame::result::unit {

class item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.result_clear.unit.item";

  void set_parts(std::string in_prefab_item_hero, std::string in_prefab_item_soldier,
                 engine::game_object* in_transform_soldier) {
    prefab_item_hero_ = std::move(in_prefab_item_hero);
    prefab_item_soldier_ = std::move(in_prefab_item_soldier);
    transform_soldier_ = in_transform_soldier;
  }
  bool set_info(int32_t in_scene_index, const hero_item::hero_ptr& in_hero_info, bool in_use_grow_btn);
  hero_item* item_hero() const { return item_hero_.get(); }
  const std::vector<engine::ref<soldier_item>>& items_soldier() const { return items_soldier_; }

 protected:
  void on_destroy() override { destroy_cards(); }

 private:
  void destroy_cards();

  std::string prefab_item_hero_;
  std::string prefab_item_soldier_;
  engine::ref<engine::game_object> transform_soldier_;
  engine::ref<hero_item> item_hero_;
  std::vector<engine::ref<soldier_item>> items_soldier_;
};

class list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.result_clear.hero.list";
  static constexpr float LIST_START_X = 1000.0f;
  // The least gap between cards when a full party must fit its row.
  static constexpr float MIN_SPACING = 4.0f;

  void set_parts(std::string in_prefab_item, engine::game_object* in_transform_list,
                 engine::horizontal_layout_group* in_layout_group) {
    prefab_item_ = std::move(in_prefab_item);
    transform_list_ = in_transform_list;
    layout_group_ = in_layout_group;
  }
  bool add_event() override;
  void dispose() override;
  // -1: the current battle scene of the party.
  bool set_info(int32_t in_scene_index, bool in_use_grow_btn);
  // 80 at two cards down to 15 at seven, truncated; unchanged below two.
  static bool spacing_for(size_t in_count, float& out_spacing);

  bool is_joker_used() const { return is_joker_used_; }
  const std::vector<engine::ref<item>>& items() const { return items_; }
  void onHeroRefresh(ns_unit::hero::hero_enum::index in_hero_index);
  void onSoldierRefresh(int32_t in_inventory_index);

 protected:
  void awake() override;

 private:
  bool add_card(int32_t in_scene_index, int32_t in_hero_index, bool in_use_grow_btn);
  void destroy_items();
  // Cards that would run past the row's right edge close up, then shrink to fit it.
  void fit_into_row();

  std::string prefab_item_;
  engine::ref<engine::game_object> transform_list_;
  engine::ref<engine::horizontal_layout_group> layout_group_;
  std::vector<engine::ref<item>> items_;
  bool is_joker_used_ = false;
};

// "JOKER_EXP_HELP" with the jokers' share of the experience in percent.
std::string joker_exp_help();

}  // namespace ns_scene_ingame::result::unit
