#pragma once
// The shop's gacha box tab: in one row the slime box, the undead box and the
// key stone packages "keystone1".."keystone3", and the key stones held.
#include <cstdint>
#include <string>
#include <string_view>

#include "battle/frame/blink.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "shop/gacha_box/gacha_box_data.h"
#include "shop/popup/contents.h"
#include "ui/btn_goods.h"
#include "ui/list_view_controller_ui.h"
#include "ui/part_abstract.h"

namespace ns_shop::box {

// Exactly one of the two is set.
class item_data : public ListView::ListViewItemInspectorData {
 public:
  ns_gacha_box::gacha_box_enum::index gacha_box_index_ = ns_gacha_box::gacha_box_enum::NONE;
  std::string product_id_;
};

// The box summary: "{name} {amount}" per summary row, the amount "{min}~{max}"
// unless both are equal; empty without lines.
std::string str_summary(const ns_gacha_box::gacha_box_data& in_box);

class type_gacha_box : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_shop.box.type_gacha_box";
  // False for an unknown box or a missing shop row.
  bool set_info(int32_t in_box_index);
  void onProbClick();
  void onBuyClick();
  int32_t gacha_box_index() const { return gacha_box_index_; }

 protected:
  void awake() override;

 private:
  // The summary in txt_desc; with a second column "txt_desc_more" in the
  // template, its first half of the lines there and the rest in the second.
  void show_summary(const std::string& in_summary);

  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::text> txt_desc_more_;
  engine::ref<engine::image> img_pic_;
  engine::ref<btn_type3> btn_buy_;
  engine::ref<ns_scene_ingame::blink> bright_;
  int32_t gacha_box_index_ = ns_gacha_box::gacha_box_enum::NONE;
};

class type_key_stone : public engine::component {
 public:
  // False without the buy part or for a product the catalogue lacks.
  bool set_info(const std::string& in_product_id);
  contents_buy* contents() const { return contents_.get(); }

 protected:
  void awake() override;

 private:
  engine::ref<contents_buy> contents_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  bool init() override;
  bool refresh() override;
  type_gacha_box* box_view() const { return type_gacha_box_.get(); }
  type_key_stone* key_stone_view() const { return type_key_stone_.get(); }

 private:
  engine::ref<type_gacha_box> type_gacha_box_;
  engine::ref<type_key_stone> type_key_stone_;
};

class list : public ListView::ListViewControllerUI_H<item_data, item> {
 public:
  void make_items();

 private:
  bool add_box(ns_gacha_box::gacha_box_enum::index in_index);
  bool add_package(const std::string& in_product_id);
};

// The key stones held, negative shown as 0, refreshed on the wallet's event
// for KEY_STONE or for every type (-1).
class key_stone_info : public ns_custom::callback::ComponentCustomCallback {
 public:
  bool add_event() override;
  void refresh();

 protected:
  void awake() override;

 private:
  void onGoodsRefresh(int32_t in_goods_type);
  engine::ref<engine::text> txt_value_;
};

class part_box : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_shop.box.part_box";
  void init() override;
  bool add_event() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  list* get_list() const { return list_.get(); }

 private:
  void onShopRefresh();
  engine::ref<list> list_;
};

}  // namespace ns_shop::box
