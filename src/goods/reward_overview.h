#pragma once
// REWARD_OVERVIEW: the picture, name, owned count, description and
// where-to-obtain rows of a counted reward kind. Parameters: reward type,
// index, use move buttons.
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/overview_util_str.h"
#include "goods/reward_pic_host.h"
#include "goods/take_info.h"
#include "ui/popup.h"

namespace ns_reward::overview {

class reward_overview final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "reward.reward_overview";

  bool set_info(const obj_list& in_obj_list) override;
  pic_host& picture() { return pic_reward_; }

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_count_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<take_info> take_info_;
  pic_host pic_reward_;
  util_str util_str_;
};

}  // namespace ns_reward::overview
