#pragma once
// CARD_REINFORCEMENT: one held card, its level step, what its ability (or
// its monster's ratios) becomes at the next level, the ingredients and the
// cost, the chance, and the button of one try. The popup stays open and
// redraws on its card's item refresh, up to the level-10 view.
// Template: "contents" (the card view), "detail" (txt_name, txt_lv,
// txt_ability, txt_prob, txt_max_lv, ingredient_list, btn_reinforcement),
// txt_close_help.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "item_screens/card/card_contents.h"
#include "item_screens/equipment/ingredient_widgets.h"
#include "ui/btn_goods.h"
#include "ui/popup.h"

namespace ns_card {
class card_info;
}

namespace ns_card_ui::reinforcement {

class detail : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.reinforcement.detail";
  using ingredient_list = ns_equipment::manage::manage::detail::reinforcement::ingredient_list;

  bool set_info(const std::shared_ptr<ns_card::card_info>& in_card);
  void onReinforcementClick();
  ingredient_list* ingredients() const { return ingredient_list_.get(); }
  btn_type2* btn_reinforcement() const { return btn_reinforcement_.get(); }

 protected:
  void awake() override;

 private:
  std::string str_ability(ns_card::card_info& in_card, bool in_is_max) const;
  std::string str_monster(ns_card::card_info& in_card, bool in_is_max) const;

  engine::ref<engine::text> txt_name_, txt_lv_, txt_ability_, txt_prob_, txt_max_lv_;
  engine::ref<ingredient_list> ingredient_list_;
  engine::ref<btn_type2> btn_reinforcement_;
  std::shared_ptr<ns_card::card_info> card_info_;
};

class card_reinforcement : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.reinforcement.card_reinforcement";

  bool add_event() override;
  // [inventory index]
  bool set_info(const obj_list& in_obj_list) override;
  bool refresh();
  void onRefresh(int32_t in_inventory_index);
  detail* card_detail() const { return detail_.get(); }
  engine::text* txt_close_help() const { return txt_close_help_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<overview::contents_abstract> card_contents_;
  engine::ref<detail> detail_;
  engine::ref<engine::text> txt_close_help_;
  int32_t inventory_index_ = -1;
};

}  // namespace ns_card_ui::reinforcement
