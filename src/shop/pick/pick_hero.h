#pragma once
// The hero tab of the pick shop: three paid and three free hero pick
// entries, each with a hero figure, and the odds button. The entries are
// also made one at a time by the free hero pick popup.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "frame/battle_enums.h"
#include "shop/pick/pick_contents.h"
#include "ui/tutorial_enum.h"
#include "units/unit_ui.h"


namespace ns_pick_shop::pick_hero {

using hero_index = ns_unit::hero::hero_enum::index;
using hero_pick_type = ns_unit::hero::hero_enum::pick_type;

enum TYPE : int32_t {
  NONE = -1,
  SELECT_FREE = 0,
  SELECT_NOT_HAVE_FREE = 1,
  NORMAL_FREE = 2,
  SELECT_NOT_HAVE = 3,
  NORMAL_10 = 4,
  NORMAL = 5,
  END = 6
};

// The template of an entry kind; empty for NONE and END.
std::string prefab_of(int32_t in_type);
// The free entry kind of a free hero ticket kind; NONE for others.
TYPE free_type_of(hero_pick_type in_pick_type);

class contents : public contents_base {
 public:
  static constexpr std::string_view TAG = "ns_pick_shop.pick_hero.contents";

  void set_type(TYPE in_type) { type_ = in_type; }
  TYPE type() const { return type_; }
  bool did_pick() const { return did_pick_; }

  bool refresh() override;
  void onPickClick() override;
  void onInfoClick() override;
  void onProbClick() override;
  bool add_event() override;
  void dispose() override;
  // The hero selection's answer: starts one pick for an own, unanswered selection.
  void onPick(hero_index in_hero, hero_pick_type in_pick_type, bool in_is_free);
  bool set_unit(int32_t in_hero_index);

 protected:
  void onPickInternal(const obj_list& in_params) override;

 private:
  bool is_select() const { return type_ == SELECT_FREE || type_ == SELECT_NOT_HAVE || type_ == SELECT_NOT_HAVE_FREE; }
  bool is_paid() const { return type_ == NORMAL || type_ == NORMAL_10 || type_ == SELECT_NOT_HAVE; }
  void onPickNormal();
  void start_select_pick(int32_t in_hero);

  TYPE type_ = NORMAL;
  bool did_pick_ = false;
  engine::ref<ns_unit::unit_ui> unit_;
};

// The tab's own odds button: every pickable hero with the same chance.
class hero_prob_btn : public engine::component {
 public:
  void onClick();
  static bool show_help();

 protected:
  void awake() override;
};

class list : public entry_list {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/pick_shop/hero/item";
  static bool is_enable_add(TYPE in_type);
  bool add_event() override;

 protected:
  void add_entries() override;

 private:
  void onRefreshFree(hero_pick_type);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);
};

}  // namespace ns_pick_shop::pick_hero
