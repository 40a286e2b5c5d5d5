#pragma once
// The reward standard popup (DARK_EYE_REWARD_STANDARD), [scene]: the
// stage's ten tiers, each with its time bound ("BASIC_REWARD" for tier 9)
// and its reward.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "arena/dark_eye/dark_eye_data.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "ui/list_view_controller_ui.h"
#include "ui/popup.h"

namespace ns_dark_eye::reward_standard {

struct item_data : ListView::ListViewItemData {
  item_data(int32_t in_tier, ns_reward::reward_data_ptr in_reward) : tier_(in_tier), reward_data_(std::move(in_reward)) {}
  int32_t tier_ = -1;
  ns_reward::reward_data_ptr reward_data_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.reward_standard.item";

  bool init() override;
  bool refresh() override;
  // Tier 9 "BASIC_REWARD"; 0 to 8 "DARK_EYE_TIME_STANDARD" with the bound; empty below 0.
  static std::string str_time(int32_t in_tier);
  const engine::text* txt_time() const { return txt_time_.get(); }
  const engine::text* txt_reward_value() const { return txt_reward_value_.get(); }

 private:
  engine::ref<engine::text> txt_time_;
  engine::ref<engine::text> txt_reward_value_;
  ns_reward::pic_host pic_reward_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.reward_standard.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/popup/dark_eye/reward_standard_item";

  // Ten rows, tier 0 to 9.
  bool make_items(const dark_eye_data* in_data);
};

class dark_eye_reward_standard : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_dark_eye.reward_standard.dark_eye_reward_standard";

  // False without a parameter or a definition.
  bool set_info(const obj_list& in_obj_list) override;
  const engine::text* txt_title() const { return txt_title_.get(); }
  list* get_list() const { return list_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<list> list_;
};

}  // namespace ns_dark_eye::reward_standard
