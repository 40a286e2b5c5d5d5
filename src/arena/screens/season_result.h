#pragma once
// The arena's season result popup (PVP_BASIC_SEASON_RESULT): my final
// record of the past season and its two rewards, of which I take one.
// Only taking a reward closes it (neither the dark layer nor the back key).
//
// Parameters: score, wins, losses, rank, reward 1, reward 2.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_data.h"
#include "goods/reward_pic_host.h"
#include "ui/popup.h"

namespace ns_pvp_basic::season_result {

// One offered reward: its picture (with amount, no take-move button) and its text.
class reward_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.season_result.reward_item";
  void set_parts(engine::text* in_txt_reward) { txt_reward_ = in_txt_reward; }
  // False for an absent or invalid reward.
  bool set_info(const ns_reward::reward_data* in_reward);
  engine::text* txt_reward() const { return txt_reward_.get(); }

 private:
  engine::ref<engine::text> txt_reward_;
  ns_reward::pic_host pic_;
};

class pvp_basic_season_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.season_result.pvp_basic_season_result";
  static constexpr int PARAM_COUNT = 6;

  // Refused with fewer parameters, a rank of 0 or less, or a reward that is absent or invalid.
  bool set_info(const obj_list& in_obj_list) override;
  void onReward1SelectClick() { show_take_confirm(reward1_data_); }
  void onReward2SelectClick() { show_take_confirm(reward2_data_); }
  static std::string str_record(int32_t in_score, int32_t in_win, int32_t in_lose, int32_t in_rank);
  engine::text* txt_record() const { return txt_record_.get(); }

 protected:
  void init() override;

 private:
  void show_take_confirm(const std::optional<ns_reward::reward_data>& in_reward);
  void onTakeConfirm(const obj_list& in_obj_list);

  engine::ref<engine::text> txt_record_;
  engine::ref<reward_item> reward_item1_;
  engine::ref<reward_item> reward_item2_;
  std::optional<ns_reward::reward_data> reward1_data_;
  std::optional<ns_reward::reward_data> reward2_data_;
};

}  // namespace ns_pvp_basic::season_result
