/*
 * Fills the static record of a unit kind from a table row. set_base_info takes identity and name,
 * set_base_stat copies the combat numbers and derives the attackable layers, bullets and capped
 * reach, and set_stat_ratio stores the optional ratios. Bullets and the skill check go through
 * hooks in unit_links, which have to be installed before a row is loaded to take part.
 */
#include "units/unit_local_data.h"

#include "frame/lang_mgr.h"
#include "units/unit_links.h"

namespace ns_unit {

// The language key is kept, so this can run again to fetch the text anew. Without a key the
// current name stays as it is.
bool unit_local_data::reset_str() {
  if (name_lang_.empty()) return false;
  name_ = lang_mgr::instance().get_text(name_lang_);
  return true;
}

bool unit_local_data::set_base_info(const unit_json_data* in_data) {
  if (in_data == nullptr) return false;
  index_ = in_data->i;
  filename_ = in_data->f;
  name_lang_ = in_data->n;
  name_sub_type_ = in_data->n_s_t;
  // A row without a name key still counts as loaded: the result here does not affect the return
  // value.
  reset_str();
  return true;
}

void unit_local_data::set_stat_ratio(const unit_json_data& in_data) {
  // A second call replaces the ratios; before the first, the ratio getters return 0.
  stat_ratio_.emplace(in_data.a_r, in_data.sa_r, in_data.de_r, in_data.sd_r, in_data.h_r);
}

bool unit_local_data::set_base_stat(const unit_json_data* in_data) {
  if (in_data == nullptr || !base_stat_) return false;
  unit_base_stat& b = *base_stat_;
  b.base_attack = in_data->b_a;
  b.base_skill_attack = in_data->b_ma;
  b.base_defense = in_data->b_d;
  b.base_skill_defense = in_data->b_md;
  b.base_hp = in_data->b_h;
  b.lv_inc_attack = in_data->l_a;
  b.lv_inc_skill_attack = in_data->l_ma;
  b.lv_inc_defense = in_data->l_d;
  b.lv_inc_skill_defense = in_data->l_md;
  b.lv_inc_hp = in_data->l_h;
  b.move_speed = in_data->m;
  b.attack_speed = in_data->a_s;
  b.critical_prob = in_data->c_p;
  b.critical_ratio = in_data->c_r;
  b.dodge_prob = in_data->d_r;
  b.resistance_poison = in_data->r_p;
  b.resistance_curse = in_data->r_c;
  b.resistance_dazzle = in_data->r_d;
  b.resistance_stun = in_data->r_s;
  b.resistance_bleeding = in_data->r_b;
  b.resistance_blood_sucking = in_data->r_bs;
  b.resistance_shock = in_data->r_sh;
  b.resistance_knock_back = in_data->r_k;
  b.resistance_slow = in_data->r_sl;
  b.skill_index = in_data->sk_i;
  b.skill_cooltime = in_data->sk_c;
  b.skill_duration = in_data->sk_d;
  b.skill_ratio = in_data->sk_r;
  b.skill_probability = in_data->sk_p;
  b.skill_range = in_data->sk_ra;
  b.skill_range_circle = in_data->sk_ra2;
  b.skill_target_type = in_data->sk_t_t;
  b.range_type = static_cast<unit_enum::range_type>(in_data->r);
  b.range_offset = in_data->ra_o;
  b.pos_type = static_cast<unit_enum::pos_type>(in_data->p_t);
  // find_attack_type also reads base_attack and lv_inc_attack from the record, so these, the
  // position and the range type have to be stored above this line.
  b.attack_pos_type = find_attack_type(b.pos_type, in_data->a_t, b.range_type);
  b.normal_attack_type = static_cast<unit_enum::normal_attack_type>(in_data->na_t);
  b.knock_back_distance = in_data->kn_d;
  b.shake_time = in_data->sh_t;
  set_bullet_info(in_data->bu_t);
  // Runs after range_offset is copied, since it caps the stored value in place.
  check_range_exception();
  // Its answer is only a report; the row stays as loaded.
  if (const auto& check = unit_links::instance().check_skill_exception) {
    check(b.skill_index, b.skill_ratio, b.skill_probability, b.skill_cooltime, b.skill_target_type, b.skill_range_circle);
  }
  return true;
}

// Attack strength decides first: base 0 with growth 0 gives NONE even if the row names a layer. A
// row value other than LOGIC is then taken as it stands. For LOGIC, long range or a SKY position
// gives BOTH, and the rest GROUND.
unit_enum::attack_pos_type unit_local_data::find_attack_type(unit_enum::pos_type in_pos_type, int32_t in_attack_type,
                                                             unit_enum::range_type in_range_type) const {
  using apt = unit_enum::attack_pos_type;
  if (base_stat_ && base_stat_->base_attack <= 0 && base_stat_->lv_inc_attack < 1) return apt::NONE;
  if (in_attack_type != static_cast<int32_t>(apt::LOGIC)) return static_cast<apt>(in_attack_type);
  if (in_range_type == unit_enum::range_type::LONG) return apt::BOTH;
  return in_pos_type == unit_enum::pos_type::SKY ? apt::BOTH : apt::GROUND;
}

void unit_local_data::set_bullet_info(int32_t in_bullet_type) {
  // Type 0 is a real type and passes.
  if (in_bullet_type < 0 || !base_stat_) return;
  const auto& bullets_of = unit_links::instance().bullet_indices_of;
  if (!bullets_of) return;
  for (const int32_t bullet_index : bullets_of(in_bullet_type)) base_stat_->push_bullet_info(bullet_index);
}

bool unit_local_data::check_range_exception() {
  // With a cap of 7, a reach of 9.5 becomes 7, while a reach of exactly 7 stays and gives false.
  if (!base_stat_ || !(base_stat_->range_offset > unit_enum::RANGE_OFFSET_MAX) || is_range_exception_type()) return false;
  base_stat_->range_offset = unit_enum::RANGE_OFFSET_MAX;
  return true;
}

}  // namespace ns_unit
