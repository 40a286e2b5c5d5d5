#pragma once
// GOODS_PERIOD_OVERVIEW_1 (168) and _2 (169), parameters [type, is from the
// server]: an owned period package's day, its daily rewards (and, on day 1,
// the rewards of the purchase) and the time left until the next day.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_data.h"
#include "ui/popup.h"

namespace ns_goods_period {

class goods_period_overview final : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_goods_period.goods_period_overview";
  bool set_info(const obj_list& in_obj_list) override;
  bool add_event() override;
  void onResetTimeRefresh(int32_t in_remain_sec);
  // "- {reward}\n" per reward with a text, without the last line break.
  static std::string str_reward_list(const std::vector<ns_reward::reward_data_ptr>& in_rewards);

 protected:
  void init() override;
  bool hide_internal() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_day_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::text> txt_help1_;
};

}  // namespace ns_goods_period
