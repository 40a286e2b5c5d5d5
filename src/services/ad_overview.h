#pragma once
// AD_OVERVIEW (170), no parameters: the reward of every watch number of the
// day, the watches made checked off, the watch button (the cooldown on its
// label while it runs) and the time left until the daily reset.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "ui/btn_common.h"
#include "ui/list_view_controller_ui.h"
#include "ui/popup.h"

namespace ns_ad::overview {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  int32_t count_ = -1;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_ad.overview.item";
  bool init() override;
  // Nothing without data or a reward for the row's watch number.
  bool refresh() override;
  // A watch number at most the day's watch count.
  static bool is_taken(int32_t in_count);

 private:
  engine::ref<engine::image> img_check_;
  engine::ref<engine::text> txt_count_;
  engine::ref<engine::text> txt_reward_value_;
  ns_reward::pic_host pic_reward_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/ad/ad_item";
  // One row per watch number of the reward table, in its order.
  void make_items();
  void refresh();
};

class ad_overview final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_ad.overview.ad_overview";
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  void refresh_btn(int32_t in_remain_sec);
  void refresh_help(int32_t in_remain_sec);
  void onWatchClick();
  void onRefresh();

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<list> list_;
  engine::ref<btn_common> btn_ad_;
  engine::ref<engine::text> txt_help_;
};

}  // namespace ns_ad::overview
