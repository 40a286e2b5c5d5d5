#pragma once
// The season result popup: up to four pages shown one after another (the
// player's score reward, the team's rank reward, the team's region reward,
// the team change); confirm moves on to the next page that holds a record
// and closes after the last.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "goods/reward_pic_host.h"
#include "guild/rules/guild_season_records.h"
#include "ui/popup.h"

namespace engine {
class text;
}

namespace ns_guild {

// A reward page: the record text, the reward picture and the reward text.
class part_reward_base : public engine::component {
 public:
  bool is_valid() const { return has_record_; }

 protected:
  void awake() override;
  // Keeps the record's texts and picture; false (nothing kept) for none.
  bool set_reward(const std::string& in_record, const ns_reward::reward_data& in_reward);
  static std::string str_pair(std::string_view in_label, std::string_view in_value_key, int64_t in_value);
  static std::string str_rank(int32_t in_rank) { return str_pair("RANKING", "RANK", in_rank); }
  static std::string str_region_count(int32_t in_count) { return str_pair("GUILD_REGION", "UNIT2", in_count); }

 private:
  engine::ref<engine::text> txt_reward_;
  engine::ref<engine::text> txt_record_;
  ns_reward::pic_host pic_reward_;
  bool has_record_ = false;
};

class part_score_reward final : public part_reward_base {
 public:
  static constexpr std::string_view TAG = "ns_guild.part_score_reward";
  bool set_info(const guild_score_reward_ptr& in_data);

 private:
  guild_score_reward_ptr data_;
};

class part_team_reward final : public part_reward_base {
 public:
  static constexpr std::string_view TAG = "ns_guild.part_team_reward";
  bool set_info(const guild_team_reward_ptr& in_data);

 private:
  guild_team_reward_ptr data_;
};

class part_team_reward_sub final : public part_reward_base {
 public:
  static constexpr std::string_view TAG = "ns_guild.part_team_reward_sub";
  bool set_info(const guild_team_reward_sub_ptr& in_data);

 private:
  guild_team_reward_sub_ptr data_;
};

class part_new_team final : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_guild.part_new_team";
  bool set_info(const guild_new_team_ptr& in_data);
  bool is_valid() const { return data_ != nullptr; }

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
  guild_new_team_ptr data_;
};

class guild_season_result : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_season_result";
  enum class part : int32_t { NONE = -1, SCORE_REWARD = 0, TEAM_REWARD = 1, TEAM_REWARD_SUB = 2, NEW_TEAM = 3 };

  // Four records (any may be absent); true when a page was shown.
  bool set_info(const obj_list& in_obj_list) override;
  void onConfirmClick();
  part current_part() const { return current_part_; }

 protected:
  void init() override;

 private:
  bool set_next_part();
  bool set_part(part in_part);
  bool is_part_valid(part in_part) const;

  engine::ref<part_score_reward> part_score_reward_;
  engine::ref<part_team_reward> part_team_reward_;
  engine::ref<part_team_reward_sub> part_team_reward_sub_;
  engine::ref<part_new_team> part_new_team_;
  part current_part_ = part::NEW_TEAM;
};

}  // namespace ns_guild
