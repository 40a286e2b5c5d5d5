/*
 * Copies a parsed skill record field by field without range checks, so loading again overwrites
 * all the values from the record before.
 */
#include "combat/skill_active_data.h"

namespace ns_skill {

void skill_active_data::load(const json_active_data& in_data) {
  index_ = in_data.i;
  filename_ = in_data.f;
  action_type_ = in_data.a_t;
  object_type_ = in_data.o_t;
  trigger_type_ = in_data.t_t;
  show_type_ = in_data.s_t;
  target_team_ = in_data.t_tm;
  buff_index_ = in_data.b_i;
  is_prob_independent_ = in_data.p_i == 1;
  knock_back_distance_ = in_data.kn_d;
}

}  // namespace ns_skill
