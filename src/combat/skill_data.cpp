/*
 * Turns a table record into a skill: the text keys are stored, the texts are looked up from them,
 * and the use type picks the staging table whose row is copied. The row getters then read only
 * that copy, and the use type changes only when a row was found.
 */
#include "combat/skill_data.h"

#include "combat/skill_local_data.h"
#include "frame/lang_mgr.h"

namespace ns_skill {

void skill_data::load(const json_data& in_data) {
  index_ = in_data.i;
  name_lang_ = in_data.n;
  name_sub_type_ = in_data.n_s_t;
  desc_lang_ = in_data.d;
  desc_brief_lang_ = in_data.d_b;
  // Reads the three keys from the members, so it has to come after they are set.
  reset_str();
  // The result is dropped: a skill without a row still keeps its index and texts.
  load_use_type(in_data.u_t, in_data.u_t_i);
}

void skill_data::reset_str() {
  const lang_mgr& lang = lang_mgr::instance();
  name_ = lang.get_text(name_lang_);
  desc_ = lang.get_text(desc_lang_);
  desc_brief_ = lang.get_text(desc_brief_lang_);
}

bool skill_data::load_use_type(int32_t in_use_type, int32_t in_row) {
  switch (static_cast<skill_enum::use_type>(in_use_type)) {
    case skill_enum::use_type::ACTIVE:
      return load_active_data(in_row);
    case skill_enum::use_type::PASSIVE:
      return load_passive_data(in_row);
    default:
      return false;
  }
}

bool skill_data::load_active_data(int32_t in_row) {
  const auto row = local_active_data::instance().get_data_using_index(in_row);
  if (!row) return false;
  active_data_ = *row;
  use_type_ = skill_enum::use_type::ACTIVE;
  return true;
}

bool skill_data::load_passive_data(int32_t in_row) {
  const auto row = local_passive_data::instance().get_data_using_index(in_row);
  if (!row) return false;
  passive_data_ = *row;
  use_type_ = skill_enum::use_type::PASSIVE;
  return true;
}

const std::string& skill_data::filename() const {
  // A reference is returned, so the empty answer must outlive the call.
  static const std::string none;
  return active_data_ ? active_data_->filename() : none;
}

bool skill_data::is_prob_independent() const {
  if (active_data_) return active_data_->is_prob_independent();
  return passive_data_ && passive_data_->is_prob_independent();
}

}  // namespace ns_skill
