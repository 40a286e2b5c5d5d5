/*
 * Fills one ability row from its table record and tells whether it is a team-wide buff. The text
 * keys are kept beside the texts, so reset_str() can repeat the lookup without the record.
 */
#include "abilities/ability_data.h"

#include "abilities/ability_mgr.h"
#include "frame/lang_mgr.h"

namespace ns_ability {

bool ability_data::load(const json_data* in_data) {
  if (in_data == nullptr) return false;
  index_ = static_cast<ability_enum::index>(in_data->i);
  desc_lang_ = in_data->d;
  desc_brief_lang_ = in_data->d_b;
  type_ = static_cast<ability_enum::type>(in_data->t);
  sub_type_ = static_cast<ability_enum::sub_type>(in_data->s_t);
  base_index_ = static_cast<ability_enum::index>(in_data->b_i);
  effect_type_ = static_cast<ability_enum::effect_type>(in_data->e_t);
  is_infinity_ = in_data->i_i == 1;
  // Has to follow the key assignments above, because it looks the texts up by them.
  reset_str();
  return true;
}

void ability_data::reset_str() {
  desc_ = lang_mgr::instance().get_text(desc_lang_);
  desc_brief_ = lang_mgr::instance().get_text(desc_brief_lang_);
}

bool ability_data::is_global_buff() const {
  return base_index_ != ability_enum::NONE || ability_mgr::is_global_buff_without_base_index(index_);
}

}  // namespace ns_ability
