/*
 * Copies one parsed monster record into the sub-row; a null record returns false and leaves the
 * fields as they were.
 */
#include "items/card_monster_data.h"

namespace ns_card {

bool card_monster_data::load(const json_monster_data* in_data) {
  if (!in_data) return false;
  const json_monster_data& d = *in_data;
  index_ = d.i;
  monster_index_ = d.m_i;
  monster_count_ = d.m_c;
  reinforcement_type_ = d.r_t;
  src_stat_index_ = d.s_si;
  // Each brace list fills min, max, inc in that order, so the per-level value comes last.
  attack_ = {d.a_r_mi, d.a_r_ma, d.l_a};
  skill_attack_ = {d.sa_r_mi, d.sa_r_ma, d.l_sa};
  defense_ = {d.de_r_mi, d.de_r_ma, d.l_de};
  skill_defense_ = {d.sd_r_mi, d.sd_r_ma, d.l_sd};
  hp_ = {d.h_r_mi, d.h_r_ma, d.l_h};
  return true;
}

}  // namespace ns_card
