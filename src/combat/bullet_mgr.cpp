#include "combat/bullet_mgr.h"

#include "combat/bullet_local_data.h"

namespace ns_bullet {

bullet_mgr& bullet_mgr::instance() {
  static bullet_mgr mgr;
  return mgr;
}

std::shared_ptr<bullet_data> bullet_mgr::get_data(int32_t in_bullet_index) const {
  return local_data::instance().get_data_using_index(in_bullet_index);
}

std::shared_ptr<bullet_unit_data> bullet_mgr::get_bullet_unit_data(int32_t in_bullet_unit_type) const {
  return local_bullet_unit_data::instance().get_data_using_index(in_bullet_unit_type);
}

float bullet_mgr::calc_scale(int32_t in_bullet_index, bool in_is_boss, float) {
  if (in_bullet_index == bullet_enum::IRONBALL_DURIAN || in_is_boss) return 1.0f;
  return 0.6f;
}

}  // namespace ns_bullet
