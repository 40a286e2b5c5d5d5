/*
 * Declares three popups and the cell that one of them lists; the objects their ref handles point
 * at are created by the builders in trophy_templates.cpp. The two single-trophy popups share one
 * set of widgets and add their own ability texts and button. Parameters enter through the set_info
 * overrides.
 */
#pragma once
// The trophy overviews: TROPHY_OVERVIEW (43) for a trophy not owned, with
// its buy button; TROPHY_OVERVIEW_HAVE (44) for an owned one, with the
// ability now and at the next level and the level-up button;
// TROPHY_OVERVIEW_RANDOM (45), the trophies of a random list. Each reads
// [index] from its parameters.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "ui/btn_goods.h"
#include "ui/pic_items.h"
#include "ui/popup.h"

namespace ns_trophy::overview {

// The widgets both overviews share.
struct overview_widgets {
  engine::ref<engine::text> txt_name;
  engine::ref<ns_pic::pic_trophy> pic;
  engine::ref<engine::text> txt_desc;
  // The builder gives the root children named txt_name, pic and txt_desc before it adds the popup
  // component, so all three exist by the time this can run.
  void find(engine::game_object* in_root, std::string_view in_tag);
};

class trophy_overview final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_trophy.overview.trophy_overview";
  bool set_info(const obj_list& in_obj_list) override;
  int32_t trophy_index() const { return trophy_index_; }
  void onBuyClick();
  // Can be called directly with a null list, as the shop test does, and then buys the trophy on
  // show without going through onBuyClick.
  void onBuy(const logic::enums::obj_list& in_obj_list);
  const engine::text* txt_ability() const { return txt_ability_.get(); }
  const engine::text* txt_desc() const { return widgets_.txt_desc.get(); }
  btn_type2* btn_buy() const { return btn_buy_.get(); }

 protected:
  void init() override;

 private:
  void refresh();

  overview_widgets widgets_;
  engine::ref<engine::text> txt_ability_;
  engine::ref<btn_type2> btn_buy_;
  // Starts at -1 because 0 is a real trophy's index.
  int32_t trophy_index_ = -1;
};

class trophy_overview_have final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_trophy.overview.trophy_overview_have";
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  int32_t trophy_index() const { return trophy_index_; }
  void onReinforcementClick();
  void onReinforcement(const logic::enums::obj_list& in_obj_list);
  const engine::text* txt_ability_current() const { return txt_ability_current_.get(); }
  const engine::text* txt_ability_next() const { return txt_ability_next_.get(); }
  btn_type2* btn_level_up() const { return btn_level_up_.get(); }

 protected:
  void init() override;

 private:
  bool refresh();
  // Receives the index of the trophy that changed. When the shown trophy has reached its maximum
  // level, this refresh takes the next-level text and the arrow off an open popup.
  void onItemRefresh(int32_t in_index);

  overview_widgets widgets_;
  engine::ref<engine::text> txt_ability_current_;
  engine::ref<engine::text> txt_ability_next_;
  // Drawn only while there is a next level, together with txt_ability_next_.
  engine::ref<engine::game_object> obj_ability_arrow_;
  engine::ref<btn_type2> btn_level_up_;
  int32_t trophy_index_ = -1;
};

}  // namespace ns_trophy::overview

namespace ns_trophy::overview_random {

class item final : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_trophy.overview_random.item";
  bool set_info(int32_t in_trophy_index);
  int32_t trophy_index() const { return trophy_index_; }
  void onClick();

 private:
  int32_t trophy_index_ = -1;
};

class trophy_overview_random final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_trophy.overview_random.trophy_overview_random";
  // Also the key under which build_random_item is registered, so the list and its cell builder
  // meet through this one constant.
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/trophy/trophy_random_item";
  bool set_info(const obj_list& in_obj_list) override;
  const std::vector<engine::ref<item>>& items() const { return items_; }

 protected:
  void init() override;

 private:
  void clear_items();

  engine::ref<engine::game_object> list_;
  std::vector<engine::ref<item>> items_;
};

}  // namespace ns_trophy::overview_random
