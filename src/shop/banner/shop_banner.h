#pragma once
// The shop banner on a screen: at most one promotion strip, the
// advertisement banner while a rewarded advertisement can be watched, else
// the free-package banner while a free package of the period is untaken.
// Banners slide in from the right, and slide out 300 units to the right for
// one second (SHOP_BANNER_HIDE) before each rebuild.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "frame/timer_data.h"
#include "shop/shop_enum.h"
#include "ui/tween_move.h"

namespace ns_shop::banner {

using banner_type = shop_enum::banner_type;

class item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_shop.banner.item";
  static constexpr float SLIDE = 300.0f;

  // False for any type but AD and PACKAGE_FREE, while that kind has nothing
  // to offer, and when its picture or texts cannot be shown (an entry shows
  // whole or not at all). It may come before the entry wakes.
  bool set_info(banner_type in_type);
  // AD: the advertisement overview when a watch can be made; PACKAGE_FREE: the
  // shop on the free package's sub tab, layer POPUP_BTM.
  void onClick();
  void show_ani();
  void hide_ani();
  banner_type type() const { return banner_type_; }
  std::string title() const;
  std::string reward() const;

 protected:
  void awake() override;

 private:
  // Finds the picture and the texts, once.
  void find_parts();
  // The entry's picture; false when its sprite is missing.
  bool set_pic();
  void set_title();

  engine::ref<engine::image> img_pic_;
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_reward_;
  engine::ref<tween_move> tween_move_;
  banner_type banner_type_ = banner_type::NONE;
};

class shop_banner : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_shop.banner.shop_banner";
  static constexpr int MAX_COUNT = 1;
  static constexpr float HIDE_SEC = 1.0f;
  static constexpr float SLOT_STEP = 108.0f;

  void set_prefab_item(std::string in_path) { prefab_item_ = std::move(in_path); }
  bool add_event() override;
  void dispose() override;

  // Rebuilds at once while the slot list is empty; otherwise slides out first.
  void refresh(banner_type in_type);
  // The first banner of the type; null for NONE or none shown.
  item* get_item(banner_type in_type) const;
  bool is_full() const;
  int find_null_index() const;
  const std::vector<engine::ref<item>>& items() const { return items_; }

 protected:
  void awake() override { add_event(); }

 private:
  void refresh_internal(banner_type in_type);
  bool add_item(banner_type in_type);
  void destroy_item(size_t in_slot);
  void onAdRefresh() { refresh(banner_type::AD); }
  void onShopRefresh() { refresh(banner_type::PACKAGE_FREE); }

  std::string prefab_item_;
  std::vector<engine::ref<item>> items_;
  bool is_visible_ = true;
};

}  // namespace ns_shop::banner
