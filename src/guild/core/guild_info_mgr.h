#pragma once
// The player's guild war state: season state and number, team, grade and
// mining type. Team and grade are reset and read at every login; the rest
// changes only with the guild enable answer.
#include <cstdint>
#include <optional>
#include <string_view>

#include "frame/encrypt_obj.h"
#include "guild/core/guild_enum.h"

namespace ns_guild {

class guild_info_mgr {
 public:
  static constexpr std::string_view TAG = "ns_guild.guild_info_mgr";

  static guild_info_mgr& instance();
  guild_info_mgr(const guild_info_mgr&) = delete;
  guild_info_mgr& operator=(const guild_info_mgr&) = delete;

  guild_enum::state state() const { return state_; }
  void set_state(guild_enum::state in_state) { state_ = in_state; }
  int32_t season() const { return season_; }
  void set_season(int32_t in_season) { season_ = in_season; }

  // -1 when a holder is absent.
  int32_t my_team() const { return read(my_team_e_); }
  int32_t my_grade() const { return read(my_grade_e_); }
  int32_t mining_type() const { return read(mining_type_e_); }
  // Team and grade tell the map's guild statistics; the mining type does not.
  void set_my_team(int32_t in_team);
  void set_my_grade(int32_t in_grade);
  void set_mining_type(int32_t in_type);

  bool did_register() const { return my_grade() >= 0 && my_team() != -1; }
  // Team and grade back to -1 (both raising their statistics event).
  bool reset();

 private:
  guild_info_mgr() = default;
  static int32_t read(const std::optional<encrypt_obj_int>& in_holder) {
    return in_holder ? in_holder->get_value() : -1;
  }

  guild_enum::state state_ = guild_enum::state::MAINTENANCE;
  int32_t season_ = -1;
  std::optional<encrypt_obj_int> my_grade_e_{encrypt_obj_int(-1)};
  std::optional<encrypt_obj_int> my_team_e_{encrypt_obj_int(-1)};
  std::optional<encrypt_obj_int> mining_type_e_{encrypt_obj_int(0)};
};

}  // namespace ns_guild
