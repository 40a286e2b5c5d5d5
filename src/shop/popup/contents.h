#pragma once
// The shop's entry widgets: a buy part (contents_buy: the buy button and the
// sold-out state) over a display part, one of four layouts of
// contents_item_abstract (title, description, "1+1" label, help button and
// reward pictures). Each finds its children by name when it wakes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "shop/iap_data.h"
#include "ui/btn_common.h"

namespace ns_shop {

class object_event : public engine::component {
 public:
  // "1+1" for the category X2; hidden otherwise.
  void set_info(iap::iap_enum::category in_category);
  void set_text(std::string_view in_text);
  void show();
  void hide();

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_;
};

// A mark the display part keeps hidden.
class object_bubble : public engine::component {};

namespace manage {

class reward_item : public engine::component {
 public:
  // Starts loading the reward's picture; false for an empty path or no reward.
  bool set_info(const ns_reward::reward_data_ptr& in_reward);
  engine::game_object* get_game_obj() { return owner(); }

 private:
  ns_reward::pic_host pic_;
};

class reward : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_shop.manage.reward";
  void set_prefab_item(std::string in_path) { prefab_item_ = std::move(in_path); }
  // One item per reward, then per one-time reward; 0 without a product.
  int set_info(const iap::iap_data* in_product);
  void reset() { dispose_items(); }
  void dispose_items();
  size_t count() const;

 protected:
  void awake() override;

 private:
  bool add_item(const ns_reward::reward_data_ptr& in_reward);

  std::string prefab_item_;
  engine::ref<engine::game_object> contents_transform_;
  std::vector<engine::ref<reward_item>> items_;
};

}  // namespace manage

class contents_item_abstract : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_shop.contents_item";
  // 0 without a product; otherwise title, description, event label and help button.
  virtual int set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture);
  virtual void reset();
  void set_title(std::string_view in_text);
  void set_help(std::string_view in_text);
  // Sets and shows the description; nothing for an empty text.
  void set_reward(std::string_view in_text);
  // "- {reward with amount}".
  void set_reward(const ns_reward::reward_data* in_reward);
  // The product's description (reward lines, one-time lines, the ruby packs' note).
  void set_reward(const iap::iap_data& in_product);
  // Opens the advertisement overview for the INFINITE package.
  void onHelpClick();
  const iap::iap_data_ptr& iap_data() const { return iap_data_; }

  // The description of a product; empty when it has no lines.
  static std::string str_desc(const iap::iap_data& in_product);

 protected:
  void awake() override;
  virtual void init();

  engine::ref<engine::text> txt_title_;
  engine::ref<object_event> obj_event_;
  engine::ref<engine::game_object> obj_bubble_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::text> txt_help_;
  engine::ref<engine::game_object> btn_help_;
  iap::iap_data_ptr iap_data_;
};

// A picture, the first reward's picture and its amount.
class contents_item_1 : public contents_item_abstract {
 public:
  int set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture) override;
  void reset() override;
  void set_pic(const engine::sprite_ptr& in_picture);
  // "x{0}" with thousands separators, shown.
  void set_value(int64_t in_value);
  void set_reward_pic(const ns_reward::reward_data_ptr& in_reward);

 protected:
  void init() override;

 private:
  engine::ref<engine::image> img_pic_;
  engine::ref<engine::text> txt_value_;
  ns_reward::pic_host pic_reward_;
};

// The reward list.
class contents_item_2 : public contents_item_abstract {
 public:
  int set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture) override;
  void reset() override;
  const manage::reward* reward_list() const { return reward_list_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<manage::reward> reward_list_;
};

// A picture and the reward list.
class contents_item_3 : public contents_item_abstract {
 public:
  int set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture) override;
  void reset() override;

 protected:
  void init() override;

 private:
  engine::ref<engine::image> img_pic_;
  engine::ref<manage::reward> reward_list_;
};

// The first reward's picture (no take-move button) and its amount.
class contents_item_4 : public contents_item_abstract {
 public:
  int set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture) override;

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_value_;
  ns_reward::pic_host pic_;
};

class contents_abstract : public engine::component {
 public:
  virtual int set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture) = 0;
  virtual int set_cooltime(int32_t) { return 0; }
  virtual int set_cost(std::string_view) { return 0; }
  contents_item_abstract* contents() const { return contents_.get(); }

 protected:
  void awake() override { init(); }
  virtual void init();

  engine::ref<contents_item_abstract> contents_;
};

class contents_buy : public contents_abstract {
 public:
  static constexpr std::string_view TAG = "ns_shop.contents_buy";
  // 0 when the display part refuses; otherwise the sold-out state or the cost.
  int set_info(const iap::iap_data_ptr& in_product, const engine::sprite_ptr& in_picture) override;
  int set_cost(std::string_view in_text) override;
  void set_title(std::string_view in_text);
  // Ignored without a product, while a list scrolls or when sold out; a FREE
  // package is asked for at once. Paid products have no payment platform in
  // this build: past the click sound their button does nothing.
  void onBuyClick();
  bool is_sold_out() const { return is_sold_out_; }
  const iap::iap_data_ptr& inapp_data() const { return inapp_data_; }

 protected:
  void init() override;

 private:
  engine::ref<btn_common> btn_buy_;
  engine::ref<engine::game_object> img_dark_;
  iap::iap_data_ptr inapp_data_;
  bool is_sold_out_ = false;
};

}  // namespace ns_shop
