#pragma once
// The stat detail popup's drop-down: the overview, the twenty stats, then
// the damage, attack speed and resistance formula pages.
#include "ui/sort_abstract.h"

namespace ns_stat_detail {

class sort_stat_detail : public sort_abstract {
 protected:
  void init_sort_type_list() override;
};

}  // namespace ns_stat_detail
