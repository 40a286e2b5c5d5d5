#pragma once
// PICK_SHOP (29): the pick shop popup with its hero, card and equipment tabs,
// each tab with a badge counting the player's free tickets of its kind, and
// the three panels of pick entries. Parameter 0: the tab kind.
// Children: "contents" with "tab" ("item_hero", "item_card",
// "item_equipment") and the panels "hero", "card", "equipment".
#include <cstdint>
#include <string_view>

#include "items/card_enum.h"
#include "frame/battle_enums.h"
#include "ui/part_base.h"
#include "ui/popup.h"
#include "ui/tab_abstract.h"

namespace ns_pick_shop {

class pick_shop final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_pick_shop.pick_shop";
  enum type : int32_t { HERO = 0, CARD = 1, EQUIPMENT = 2 };

  // Selects the tab of parameter 0 (HERO when it is not a tab kind); false for no parameters.
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  bool set_part(type in_type);
  bool refresh_current_part();
  void onClickTab(type in_type);
  const part_base<type>& parts() const { return part_base_; }

 protected:
  void init() override;

 private:
  part_base<type> part_base_;
};

class tab_hero final : public tab_alarm {
 public:
  bool add_event() override;
  int get_count() override;

 private:
  void onRefreshFree(ns_unit::hero::hero_enum::pick_type) { refresh(); }
};

class tab_card final : public tab_alarm {
 public:
  bool add_event() override;
  int get_count() override;

 private:
  void onRefreshFree(ns_card::card_enum::pick_type) { refresh(); }
};

class tab_equipment final : public tab_alarm {
 public:
  bool add_event() override;
  int get_count() override;

 private:
  void onRefreshFree(int32_t) { refresh(); }
};

}  // namespace ns_pick_shop
