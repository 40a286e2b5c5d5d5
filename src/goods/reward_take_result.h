#pragma once
// The take results: REWARD_TAKE_RESULT lists every reward of a take
// (parameters: the reward list, by mail), REWARD_TAKE_RESULT_SINGLE shows one
// with its description and the new owned count (parameters: the reward, by
// mail). By mail, a help text says the rewards went to the mailbox.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/overview_util_str.h"
#include "goods/reward_data.h"
#include "goods/reward_data_list.h"
#include "goods/reward_pic_host.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/popup.h"

namespace ns_reward::take_result {

// A row's record: one reward of the take.
class item_data final : public ListView::ListViewItemData {
 public:
  explicit item_data(reward_data_ptr in_reward) : reward_data_(std::move(in_reward)) {}
  const reward_data_ptr& reward_data() const { return reward_data_; }

 private:
  reward_data_ptr reward_data_;
};

// One row of the list: the reward's picture and its name with amount.
class item final : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "reward.take_result.item";
  static constexpr const char* TEMPLATE = "prefab/reward/take_result_item";

  bool refresh() override;
  const reward_data_ptr& reward() const;

 private:
  pic_host pic_reward_;
};

// The rewards in rows, scrolled vertically: any number of them.
class list final : public ListView::ListViewControllerUI_HV<item_data, item> {
 public:
  // The rewards of the list that are valid, in order; false without records.
  bool set_rewards(const reward_data_list* in_rewards);
};

class reward_take_result final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "reward.reward_take_result";

  bool set_info(const obj_list& in_obj_list) override;
  // The rewards listed.
  int row_count() const;
  list* rows() const { return list_.get(); }

 protected:
  void init() override;

 private:
  engine::ref<list> list_;
};

class reward_take_result_single final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "reward.reward_take_result_single";

  bool add_event() override;
  bool set_info(const obj_list& in_obj_list) override;
  void onGoodsRefresh();
  pic_host& picture() { return pic_reward_; }

 protected:
  void init() override;

 private:
  void refresh_count();

  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_count_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::text> txt_help_;
  pic_host pic_reward_;
  overview::util_str util_str_;
  reward_data_ptr reward_data_;
  bool is_msg_box_ = false;
};

}  // namespace ns_reward::take_result
