#pragma once
// The shop's list panels: each a horizontal list built once and rebuilt on
// the shop's refresh event while shown (hidden, it only forgets that it is
// built). Package, special and star stone rows hold a catalogue product over
// its buy part; gold rows a shop table row over layout 1 and a goods button.
// Daily, weekly and monthly panels also show the time to their reset.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "shop/iap_data.h"
#include "shop/popup/contents.h"
#include "shop/shop_reset_time_mgr.h"
#include "ui/btn_goods.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"

namespace ns_shop {

class item_data_inapp : public ListView::ListViewItemInspectorData {
 public:
  iap::iap_data_ptr inapp_data_;
  engine::sprite_ptr sprite_;
};

class item_inapp : public ListView::ListViewItem<item_data_inapp> {
 public:
  bool init() override;
  bool refresh() override;
  contents_buy* contents() const { return contents_.get(); }

 private:
  engine::ref<contents_buy> contents_;
};

// The common atlas's sprite of a list's picture names by position; null past the end.
engine::sprite_ptr sprite_of(const std::vector<std::string>& in_names, size_t in_at);

// A list of catalogue products in the order product_ids gives.
class inapp_list : public ListView::ListViewControllerUI_H<item_data_inapp, item_inapp> {
 public:
  // The pictures by position (common atlas names); empty: none.
  std::vector<std::string> sprite_list;
  // Nothing before the view is initialised; products the catalogue lacks are left out.
  void make_items();
  virtual std::vector<std::string> product_ids() const = 0;
};

// A list panel: builds its list once, and again on the shop's refresh event.
class list_part : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_shop.list_part";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool add_event() override;
  virtual void make_items() = 0;

 protected:
  void onShopRefresh();
};

template <class List>
class list_part_of : public list_part {
 public:
  void init() override {
    list_ = owner()->find_child("list") ? owner()->find_child("list")->template get_component<List>() : nullptr;
    list_part::init();
  }
  void make_items() override {
    if (List* rows = list_.get()) rows->make_items();
  }
  List* get_list() const { return list_.get(); }

 private:
  engine::ref<List> list_;
};

// A panel with the time left to its period's reset in txt_help.
template <class List>
class list_part_reset : public list_part_of<List> {
 public:
  explicit list_part_reset(shop_reset_time_mgr::period in_period) : period_(in_period) {}
  void init() override;
  bool add_event() override;
  engine::text* txt_help() const { return txt_help_.get(); }
  // 1 s or more: "PACKAGE_RESET_HELP" with the clock; otherwise hidden.
  void onResetTimeRefresh(int32_t in_sec);

 private:
  shop_reset_time_mgr::period period_;
  engine::ref<engine::text> txt_help_;
};

namespace package {
namespace daily {
class list final : public inapp_list {
 public:
  std::vector<std::string> product_ids() const override;
};
class part_daily final : public list_part_reset<list> {
 public:
  part_daily() : list_part_reset(shop_reset_time_mgr::DAILY) {}
};
}  // namespace daily
namespace weekly {
class list final : public inapp_list {
 public:
  std::vector<std::string> product_ids() const override;
};
class part_weekly final : public list_part_reset<list> {
 public:
  part_weekly() : list_part_reset(shop_reset_time_mgr::WEEKLY) {}
};
}  // namespace weekly
namespace monthly {
class list final : public inapp_list {
 public:
  std::vector<std::string> product_ids() const override;
};
class part_monthly final : public list_part_reset<list> {
 public:
  part_monthly() : list_part_reset(shop_reset_time_mgr::MONTHLY) {}
};
}  // namespace monthly
namespace period {
class list final : public inapp_list {
 public:
  std::vector<std::string> product_ids() const override;
};
class part_period final : public list_part_of<list> {};
}  // namespace period
namespace special {
class list final : public inapp_list {
 public:
  std::vector<std::string> product_ids() const override;
};
class part_special final : public list_part_of<list> {};
}  // namespace special
}  // namespace package

namespace star_stone {
// Slot K: "star2xK" until it is bought, then "starK".
class list final : public inapp_list {
 public:
  std::vector<std::string> product_ids() const override;
};
class part_star_stone final : public list_part_of<list> {};
}  // namespace star_stone

namespace gold {
class item_data : public ListView::ListViewItemInspectorData {
 public:
  int32_t index_ = -1;
  engine::sprite_ptr sprite_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_shop.gold.item";
  bool init() override;
  bool refresh() override;
  // Confirm "BUY2"/"BUY_CONFIRM"; confirmed, the row is read again, its cost
  // taken ("gold_buy", shortage popup) and "purchase_gold_req" sent.
  void onBuyClick();

 private:
  engine::ref<contents_item_1> contents_;
  engine::ref<btn_type3> btn_buy_;
};

class list final : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  std::vector<std::string> sprite_list;
  void make_items();
};

class part_gold final : public list_part_of<list> {};
}  // namespace gold

// The text of a gold row's reward (gold with the row's value); empty for a missing row.
std::string str_gold_reward(int32_t in_shop_index);

}  // namespace ns_shop
