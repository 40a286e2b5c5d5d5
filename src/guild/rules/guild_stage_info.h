#pragma once
// The owner record of one region (a world-map stage held for a guild team).
// Owner uid and name are another player's texts: kept raw, escaped by the
// screens that show them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ns_guild {

class guild_stage_info {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_stage_info";

  explicit guild_stage_info(int32_t in_stage_index) : stage_index_(in_stage_index) {}

  int32_t stage_index() const { return stage_index_; }
  int32_t guild_type() const { return guild_type_; }
  void set_guild_type(int32_t in_value) { guild_type_ = in_value; }
  const std::string& uid() const { return uid_; }
  void set_uid(std::string in_value) { uid_ = std::move(in_value); }
  const std::string& name() const { return name_; }
  void set_name(std::string in_value) { name_ = std::move(in_value); }
  int32_t db_index() const { return db_index_; }
  void set_db_index(int32_t in_value) { db_index_ = in_value; }
  // Seconds until the region reward is full; 0 or less: full.
  int32_t reward_cooltime_sec() const { return reward_cooltime_sec_; }
  void set_reward_cooltime_sec(int32_t in_value) { reward_cooltime_sec_ = in_value; }

  bool is_my_team_region() const;
  bool is_my_region() const;
  // Every field but the stage index back to its first value.
  bool reset();

 private:
  int32_t stage_index_;
  int32_t guild_type_ = -1;
  std::string uid_;
  std::string name_;
  int32_t db_index_ = -1;
  int32_t reward_cooltime_sec_ = -1;
};

using guild_stage_info_ptr = std::shared_ptr<guild_stage_info>;

}  // namespace ns_guild
