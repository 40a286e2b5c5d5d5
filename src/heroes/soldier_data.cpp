/*
 * Fills a soldier record from one table row and answers questions about its place in a job tree.
 * load() takes over only what the row itself holds; the depth and the list of next jobs arrive
 * separately, through set_job_tree_index() and add_job_next_soldier_index(). Answers that rest on
 * those two are therefore meaningful only once both have been filled in.
 */
#include "heroes/soldier_data.h"

#include <algorithm>

namespace ns_unit::soldier {

void soldier_data::init() {
  unit_local_data::init();
  job_next_soldier_index_list_.clear();
}

bool soldier_data::load(const json_data* in_data) {
  if (in_data == nullptr) return false;
  set_base_info(in_data);
  set_base_stat(in_data);
  set_stat_ratio(*in_data);
  type_ = static_cast<soldier_enum::type>(in_data->t);
  sub_type_ = static_cast<hero_enum::type>(in_data->s_t);
  job_prev_soldier_index_ = static_cast<soldier_enum::index>(in_data->j_p_i);
  buy_goods_type_ = static_cast<ns_goods::goods_enum::goods_type>(in_data->b_g);
  buy_cost_ = in_data->b_c;
  // Has to follow set_base_stat(), because it writes into the base stat object.
  set_default_dir();
  return true;
}

void soldier_data::set_default_dir() {
  if (base_stat() != nullptr) base_stat()->default_dir = unit_enum::dir::RIGHT;
}

bool soldier_data::has_job_next_soldier(soldier_enum::index in_index) const {
  if (in_index == soldier_enum::NONE) return false;
  return std::find(job_next_soldier_index_list_.begin(), job_next_soldier_index_list_.end(), in_index) !=
         job_next_soldier_index_list_.end();
}

bool soldier_data::add_job_next_soldier_index(soldier_enum::index in_index) {
  if (in_index == soldier_enum::NONE || has_job_next_soldier(in_index)) return false;
  job_next_soldier_index_list_.push_back(in_index);
  return true;
}

// SPECIAL is tested first, so depth plays no part for it. A NORMAL kind at depth 1 gets 50, while
// depth 0 and the unset -1 both fall to the default of 30.
int32_t soldier_data::base_lv_max() const {
  if (type_ == soldier_enum::SPECIAL) return soldier_enum::MAX_LV_JOB_TREE_2;
  switch (job_tree_index_) {
    case 1: return soldier_enum::MAX_LV_JOB_TREE_1;
    case 2: return soldier_enum::MAX_LV_JOB_TREE_2;
    default: return soldier_enum::MAX_LV_JOB_TREE_0;
  }
}

}  // namespace ns_unit::soldier
