#pragma once
// The soldier manage popup's two shops: NORMAL offers the first job of every
// job tree, SPECIAL every special kind the player does not own yet. Each
// offer shows the kind's name, description, model and price, an info
// button and a buy button. The list is built once and again after every
// purchase; during the soldier-buy tutorial INFANTRY leads the NORMAL shop
// and is bought without the first confirmation.
// Part children: list. Offer: txt_name, txt_desc, btn_buy, btn_info, unit_obj_transform.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "ui/btn_goods.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/part_abstract.h"
#include "ui/tutorial_enum.h"
#include "units/unit_ui.h"

namespace ns_unit::soldier {
class soldier_data;
}

namespace ns_soldier_ui::manage::manage_shop {

class item_data : public ListView::ListViewItemData {
 public:
  explicit item_data(int32_t in_soldier_index) : soldier_index_(in_soldier_index) {}
  int32_t soldier_index() const { return soldier_index_; }

 private:
  int32_t soldier_index_ = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage_shop.item";

  bool init() override;
  bool refresh() override;
  void dispose() override;
  void onInfoClick();
  void onBuyClick();
  void onBuy(const logic::enums::obj_list& in_obj_list);
  void onBuyInternal(const logic::enums::obj_list& in_obj_list);
  engine::game_object* btn_obj() const { return btn_buy_ ? btn_buy_->owner() : nullptr; }
  ns_unit::unit_ui* unit() const { return unit_.get(); }

 private:
  void set_unit(int32_t in_soldier_index);

  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<btn_type3> btn_buy_;
  engine::ref<engine::game_object> unit_obj_transform_;
  engine::ref<ns_unit::unit_ui> unit_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/soldier_manage/shop_item";

  bool add_event() override;
  bool remove_event() override;
  // False when the list view is not ready.
  bool make_items(int32_t in_soldier_type);
  bool make_item(int32_t in_soldier_index, int32_t in_soldier_type);
  std::shared_ptr<item_data> get_item_data(int32_t in_soldier_index) const;
  void onBuyComplete(int32_t in_soldier_index);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_data);
  bool tuto_find_btn(int32_t in_soldier_index);
  int32_t soldier_type() const { return soldier_type_; }

 private:
  int32_t soldier_type_ = -1;
  std::vector<subscription> subscriptions_;
};

class shop : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage_shop.shop";

  // The template's choice, before the part wakes.
  void set_soldier_type(int32_t in_soldier_type) { soldier_type_ = in_soldier_type; }
  void init() override;
  // Nothing: the list follows the purchases itself. True.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  int32_t soldier_type() const { return soldier_type_; }
  list* offers() const { return list_.get(); }

 private:
  engine::ref<list> list_;
  int32_t soldier_type_ = -1;
};

// The shop part of that soldier type under io_obj; its offer template is registered first.
void build_shop(engine::game_object& io_obj, int32_t in_soldier_type);
void build_shop_normal(engine::game_object& io_obj);
void build_shop_special(engine::game_object& io_obj);
int register_shop_templates();

}  // namespace ns_soldier_ui::manage::manage_shop
