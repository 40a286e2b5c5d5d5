#pragma once
// The arena's reward standards popup (PVP_BASIC_REWARD_STANDARD): by rank
// band, the two rewards a season pays. Rebuilt from the stored standards
// at opening and whenever they arrive.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "arena/pvp/standard_data.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "ui/list_view_controller_ui.h"
#include "ui/popup.h"

namespace ns_pvp_basic::reward_standard {

// One reward of a band: its picture (without amount, with the take-move
// button) and its amount.
class reward_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.reward_standard.reward_item";
  void set_parts(engine::text* in_txt_value) { txt_value_ = in_txt_value; }
  // False, changing nothing, for an absent or invalid reward.
  bool set_info(const ns_reward::reward_data* in_reward);
  engine::text* txt_value() const { return txt_value_.get(); }
  const ns_reward::pic_host& pic() const { return pic_; }

 private:
  engine::ref<engine::text> txt_value_;
  ns_reward::pic_host pic_;
};

class item_data : public ListView::ListViewItemInspectorData {
 public:
  std::optional<standard_data_reward> standard_reward_data_;
  std::optional<standard_data_reward> next_standard_reward_data_;
  int32_t current_rank() const { return standard_reward_data_ ? standard_reward_data_->rank : -1; }
  int32_t next_rank() const { return next_standard_reward_data_ ? next_standard_reward_data_->rank : -1; }
  const ns_reward::reward_data* reward1_data() const {
    return standard_reward_data_ ? &standard_reward_data_->reward1_data : nullptr;
  }
  const ns_reward::reward_data* reward2_data() const {
    return standard_reward_data_ ? &standard_reward_data_->reward2_data : nullptr;
  }
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.reward_standard.item";
  bool init() override;
  // False without a row or its first reward.
  bool refresh() override;
  // The band from this row's rank to the one before the next row's; open-ended for the last.
  static std::string str_band(int32_t in_rank, int32_t in_next_rank);
  engine::text* txt_rank() const { return txt_rank_.get(); }
  reward_item* reward1() const { return reward1_.get(); }
  reward_item* reward2() const { return reward2_.get(); }

 private:
  engine::ref<engine::text> txt_rank_;
  engine::ref<reward_item> reward1_;
  engine::ref<reward_item> reward2_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/popup/pvp/reward_standard_item";
  // Rebuilt from the stored bands; false without any.
  bool make_items();
};

class pvp_basic_reward_standard : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.reward_standard.pvp_basic_reward_standard";
  // The list; without standards yet they are asked for. True.
  bool set_info(const obj_list& in_obj_list) override;
  list* get_list() const { return list_.get(); }

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void onStandardRefresh();

  engine::ref<list> list_;
};

}  // namespace ns_pvp_basic::reward_standard
