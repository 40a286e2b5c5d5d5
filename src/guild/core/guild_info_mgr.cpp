/*
 * Stores team, grade and mining type in their encrypted holders; the team and grade setters then
 * raise a statistics event through guild_mgr, after the write, so listeners read the new value.
 */
#include "guild/core/guild_info_mgr.h"

#include "guild/core/guild_mgr.h"

namespace ns_guild {

guild_info_mgr& guild_info_mgr::instance() {
  static guild_info_mgr mgr;
  return mgr;
}

void guild_info_mgr::set_my_team(int32_t in_team) {
  if (my_team_e_) my_team_e_->set_value(in_team, false);
  guild_mgr::instance().dispatch_map_stat_refresh(guild_enum::stat_type::GUILD);
}

void guild_info_mgr::set_my_grade(int32_t in_grade) {
  if (my_grade_e_) my_grade_e_->set_value(in_grade, false);
  guild_mgr::instance().dispatch_map_stat_refresh(guild_enum::stat_type::GRADE);
}

void guild_info_mgr::set_mining_type(int32_t in_type) {
  if (mining_type_e_) mining_type_e_->set_value(in_type, false);
}

bool guild_info_mgr::reset() {
  // Grade goes first, so did_register() is already false when either event is raised.
  set_my_grade(-1);
  set_my_team(-1);
  return true;
}

}  // namespace ns_guild
