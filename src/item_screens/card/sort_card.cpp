/*
 * Fills the sort list in the order party, level, type, once the list itself exists.
 */
#include "item_screens/card/sort_card.h"

namespace ns_card_ui {

void sort_card::init_sort_type_list() {
  create_sort_type_list();
  for (sort_type type : {ns_sort::sort_enum::PARTY, ns_sort::sort_enum::LV, ns_sort::sort_enum::TYPE})
    init_sort_type_list_internal(type);
}

}  // namespace ns_card_ui
