/*
 * Turns a JSON ability row into an optional range record, which exists only if the row passes the
 * field tests and the ability manager's check. A row without a record still loads and keeps its
 * index.
 */
#include "abilities/stat_obj_ability_data.h"

#include "abilities/ability_mgr.h"

namespace ns_stat_obj {

bool stat_obj_ability_data::load(const json_ability_data* in_data) {
  if (in_data == nullptr) return false;
  index_ = in_data->i;
  load_ability_data(in_data);
  return true;
}

bool stat_obj_ability_data::load_ability_data(const json_ability_data* in_data) {
  // Cleared first, so a failed reload cannot leave the previous record behind.
  data_.reset();
  // Written as !(x > 0) so that NaN is refused along with zero and negative values.
  if (in_data == nullptr || in_data->a_i == -1 || !(in_data->p_mi > 0.0f) || !(in_data->p_ma > 0.0f) ||
      in_data->t_t == -1)
    return false;
  const ns_ability::ability_stat_minmax_default_data record(
      static_cast<ns_ability::ability_enum::index>(in_data->a_i), in_data->r_mi, in_data->r_ma, in_data->p_mi,
      in_data->p_ma, in_data->c_mi, in_data->c_ma, in_data->d_mi, in_data->d_ma, in_data->ra, in_data->ra2,
      in_data->t_t, -1, static_cast<ns_ability::ability_enum::levelup_type>(in_data->l_t), in_data->l_v);
  // True means the record is rejected, so it is stored only after this check.
  if (ns_ability::ability_mgr::instance().check_exception(&record, -1)) return false;
  data_.emplace(record);
  return true;
}

}  // namespace ns_stat_obj
