#pragma once
// The card tab of the pick shop: two paid and up to three free card pick
// entries and the tab's odds button. The free entries are also made one at a
// time by the card free pick popup.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "items/card_enum.h"
#include "shop/pick/pick_contents.h"
#include "ui/tutorial_enum.h"

namespace ns_pick_shop::pick_card {

using card_index = ns_card::card_enum::index;
using card_pick_type = ns_card::card_enum::pick_type;

enum TYPE : int32_t { NONE = -1, SELECT_FREE = 0, SELECT_NOT_HAVE_FREE = 1, NORMAL_FREE = 2, NORMAL_10 = 3, NORMAL = 4, END = 5 };

std::string prefab_of(int32_t in_type);
// The free entry kind of a free card ticket kind; NONE for others.
TYPE free_type_of(card_pick_type in_pick_type);

class contents : public contents_base {
 public:
  static constexpr std::string_view TAG = "ns_pick_shop.pick_card.contents";

  void set_type(TYPE in_type) { type_ = in_type; }
  TYPE type() const { return type_; }

  bool refresh() override;
  void onPickClick() override;
  void onInfoClick() override;
  bool add_event() override;
  void onPick(card_index in_card, card_pick_type in_pick_type, bool in_is_free);

 protected:
  void onPickInternal(const obj_list& in_params) override;

 private:
  bool is_select() const { return type_ == SELECT_FREE || type_ == SELECT_NOT_HAVE_FREE; }

  TYPE type_ = NORMAL;
  bool did_pick_ = false;
};

class card_prob_btn : public engine::component {
 public:
  void onClick();
  static bool show_help();

 protected:
  void awake() override;
};

class list : public entry_list {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/pick_shop/card/item";
  static bool is_enable_add(TYPE in_type);
  bool add_event() override;

 protected:
  void add_entries() override;

 private:
  void onRefreshFree(card_pick_type) { rebuild_if_shown(); }
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);
};

}  // namespace ns_pick_shop::pick_card
