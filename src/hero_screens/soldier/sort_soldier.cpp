/*
 * Puts a sort chooser with its drop-down on a given object and offers the orders type, level and
 * party.
 */
#include "hero_screens/soldier/sort_soldier.h"

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "ui/dropdown_list.h"

namespace ns_soldier_ui {

sort_abstract* sort_soldier::make(engine::game_object* in_obj) {
  if (in_obj == nullptr) return nullptr;
  // An object that already carries the chooser keeps it, so a second call sets up the same
  // component again.
  auto* sort = in_obj->get_or_add_component<sort_soldier>();
  sort->set_dropdown(ns_ui::make_tappable_dropdown(*in_obj));
  sort->init();
  return sort;
}

void sort_soldier::init_sort_type_list() {
  create_sort_type_list();
  for (const sort_type type : {ns_sort::sort_enum::TYPE, ns_sort::sort_enum::LV, ns_sort::sort_enum::PARTY})
    init_sort_type_list_internal(type);
}

}  // namespace ns_soldier_ui
