#include "abilities/sort_stat_detail.h"

#include "ui/sort_mgr.h"

namespace ns_stat_detail {

void sort_stat_detail::init_sort_type_list() {
  using E = ns_sort::sort_enum;
  create_sort_type_list();
  init_sort_type_list_internal(E::STAT_OVERVIEW);
  for (int type = 0; type < E::END; ++type)
    if (ns_sort::sort_mgr::instance().get_stat_index(type) >= 0) init_sort_type_list_internal(static_cast<sort_type>(type));
  // The attack speed page sits between the two others in the list.
  for (sort_type type : {E::STAT_DAMAGE_FORMULA, E::STAT_ATTACK_SPEED_FORMULA, E::STAT_RESISTANCE_FORMULA})
    init_sort_type_list_internal(type);
}

}  // namespace ns_stat_detail
