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
#include "goods/reward_pic_host.h"
#include "ui/popup.h"

namespace ns_reward::take_result {

// One row of the list: the reward's picture and its name with amount.
class item final : public engine::component {
 public:
  static constexpr std::string_view TAG = "reward.take_result.item";
  static constexpr const char* TEMPLATE = "prefab/reward/take_result_item";

  bool set_info(const reward_data_ptr& in_data);
  const reward_data_ptr& reward() const { return reward_data_; }

 private:
  reward_data_ptr reward_data_;
  pic_host pic_reward_;
};

class reward_take_result final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "reward.reward_take_result";

  bool set_info(const obj_list& in_obj_list) override;
  int row_count() const;

 protected:
  void init() override;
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
