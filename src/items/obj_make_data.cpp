/*
 * Fills the static recipe and condition rows from their JSON form, where a null row returns 0 and
 * leaves the object unchanged.
 */
#include "items/obj_make_data.h"

namespace ns_obj_make {

int obj_make_condition_data::load(const json_condition_data* in_data) {
  if (!in_data) return 0;
  base_index_ = in_data->b_i;
  type_ = in_data->t;
  sub_type1_ = in_data->s_t1;
  sub_type2_ = in_data->s_t2;
  sub_type3_ = in_data->s_t3;
  value_min_ = in_data->v_mi;
  value_max_ = in_data->v_ma;
  return 1;
}

int obj_make_data::load(const json_data* in_data) {
  if (!in_data) return 0;
  index_ = in_data->i;
  period_hour_ = in_data->p;
  count_max_ = in_data->c;
  reward_ = std::make_unique<ns_reward::reward_data>(in_data->r_t, in_data->r_i, in_data->r_v);
  return 1;
}

// Null is refused here, so equipment_slot_count can use its conditions unchecked. Conditions keep
// the order in which they were added, which decides the first match there.
int obj_make_data::condition_add(condition_ptr in_condition) {
  if (!in_condition) return 0;
  condition_items_.push_back(std::move(in_condition));
  return 1;
}

int32_t obj_make_data::equipment_slot_count() const {
  for (const condition_ptr& condition : condition_items_)
    if (condition->type() == obj_make_enum::EQUIPMENT_COUNT) return condition->value_max();
  return 0;
}

}  // namespace ns_obj_make
