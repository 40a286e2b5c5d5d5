#pragma once
// The season start popup (the season's state and number; Return closes it)
// and the daily team reward popup (the reward, its name and the help text).
#include <string_view>

#include "engine/ref.h"
#include "goods/reward_pic_host.h"
#include "ui/popup.h"

namespace engine {
class text;
}

namespace ns_guild {

class guild_season_start : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_season_start";
  // False, nothing filled, outside SEASON and FREE_SEASON.
  bool set_info(const obj_list& in_obj_list) override;
  void update() override;

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_season_title_;
  engine::ref<engine::text> txt_season_;
};

class guild_reward_daily_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_reward_daily_result";
  // Parameter 0: the reward; false when absent or not valid.
  bool set_info(const obj_list& in_obj_list) override;

 protected:
  void init() override;

 private:
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_desc_;
  ns_reward::pic_host pic_reward_;
};

}  // namespace ns_guild
