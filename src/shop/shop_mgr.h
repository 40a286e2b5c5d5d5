#pragma once
// ns_shop::shop_mgr: the shop facade every screen uses: the shop table, the
// shop popup on a tab, the currency shortage popup, the free package waiting,
// a granted package's completion and the shop's refresh event.
#include <cstdint>
#include <memory>
#include <string>

#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "shop/iap_data.h"
#include "shop/shop_data.h"

namespace ns_shop {

class shop_mgr {
 public:
  static constexpr const char* TAG = "ns_shop.shop_mgr";
  static constexpr const char* SHORTAGE_COLOR = "#FF0000";
  static shop_mgr& instance();

  // Buy counts or packages may have changed.
  multicast_event<void()> event_refresh;
  int dispatch_refresh() { return event_refresh.dispatch() ? 1 : 0; }

  // The table row; null for a negative index or one the table lacks.
  std::shared_ptr<shop_data> get_data(int32_t in_shop_index) const;
  // Opens SHOP (4) on the layer with [tab, sub tab].
  bool show_shop(shop::type in_tab, int32_t in_layer, int32_t in_sub_tab) const;
  // The counters' forms: layer POPUP, sub tab -1; the object list is ignored.
  void show_shop_gold(const logic::enums::obj_list& in_obj_list);
  void show_shop_star_stone(const logic::enums::obj_list& in_obj_list);
  void show_shop_ruby(const logic::enums::obj_list& in_obj_list);
  void show_shop_key_stone(const logic::enums::obj_list& in_obj_list);
  // The shop tab that sells the currency; -1 for one without a tab.
  static int32_t shop_tab_of(int32_t in_goods_type);
  // The shortage text of a currency; empty for one without a tab.
  std::string str_goods_shortage(int32_t in_goods_type, int64_t in_needed) const;
  // The shortage popup, its OK opening the currency's tab; false for a
  // currency without a tab.
  bool show_goods_shortage_popup(int32_t in_goods_type, int64_t in_needed);
  // Every goods type but CASH.
  static bool is_save_enable_goods(int32_t in_goods_type);
  // The first of "daily1", "weekly1", "monthly1" not bought in this period.
  iap::iap_data_ptr get_free_item() const;
  // A granted package: counted, announced, and the wallet and mail refetched.
  // 0 for an unknown product (server-error path).
  int buy_complete(const std::string& in_product_id);
  // "BUY" with "BUY_NOTICE" ({1} the text); false for an empty text.
  bool show_buy_succ_popup(const std::string& in_text) const;

  static bool is_gold(int32_t in_shop_index) {
    return in_shop_index >= shop_enum::GOLD_1 && in_shop_index <= shop_enum::GOLD_4;
  }
  static bool is_ruby(int32_t) { return false; }
  // "pic-item-1".."pic-item-4" for the gold rows; empty otherwise.
  static std::string get_pic_path(int32_t in_shop_index);

 private:
  shop_mgr() = default;
  void onShortageOk(const logic::enums::obj_list& in_obj_list);
};

// The LEVEL_UP effect at volume 1.
void play_level_up();

}  // namespace ns_shop
