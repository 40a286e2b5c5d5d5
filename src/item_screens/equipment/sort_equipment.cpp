/*
 * Gives an equipment list its sort chooser, offering seven sort keys in a fixed order and
 * receiving its drop-down before init runs.
 */
#include "item_screens/equipment/sort_equipment.h"

#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "ui/dropdown_list.h"

namespace ns_equipment {

void sort_equipment::init_sort_type_list() {
  create_sort_type_list();
  using s = ns_sort::sort_enum;
  // The order here is the order in which the keys are added.
  for (s::type t : {s::GRADE, s::LV, s::STAT_ATK, s::STAT_DEF, s::STAT_SKILL_ATK, s::STAT_SKILL_DEF, s::STAT_HP})
    init_sort_type_list_internal(t);
}

sort_equipment* build_sort_equipment(engine::game_object& io_obj) {
  auto* chooser = io_obj.add_component<sort_equipment>();
  chooser->set_dropdown(ns_ui::make_tappable_dropdown(io_obj));
  chooser->init();
  return chooser;
}

}  // namespace ns_equipment
