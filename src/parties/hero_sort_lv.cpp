/*
 * Puts a sort control on an object, attaching its drop-down before init, and fills the sort type
 * list with the single entry LV.
 */
#include "parties/hero_sort_lv.h"

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"

namespace ns_party {

sort_abstract* hero_sort_lv::make(engine::game_object* in_obj) {
  if (in_obj == nullptr) return nullptr;
  auto* sort = in_obj->add_component<hero_sort_lv>();
  sort->set_dropdown(in_obj->get_or_add_component<engine::dropdown>());
  sort->init();
  return sort;
}

void hero_sort_lv::init_sort_type_list() {
  create_sort_type_list();
  init_sort_type_list_internal(ns_sort::sort_enum::LV);
}

}  // namespace ns_party
