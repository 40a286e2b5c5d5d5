#include "obj_make_links.h"

#include "frame/table_load_order.h"
#include "items/obj_make_tables.h"
#include "world_map/world_map_links.h"

namespace client {

void connect_obj_make_links() {
  table_load_order& order = table_load_order::instance();
  order.join(ns_obj_make::local_data::instance());
  order.join(ns_obj_make::local_condition_data::instance());
  map::world_map_links& links = map::world_map_links::instance();
  links.has_recipe = [](int32_t in_recipe_index) {
    return ns_obj_make::local_data::instance().get_data_using_index(in_recipe_index) != nullptr;
  };
  links.set_recipe_stage = [](int32_t in_recipe_index, int32_t in_stage_index, int32_t in_stage_lv) {
    const auto recipe = ns_obj_make::local_data::instance().get_data_using_index(in_recipe_index);
    if (!recipe) return;
    recipe->set_stage_index(in_stage_index);
    recipe->set_stage_lv(in_stage_lv);
  };
}

}  // namespace client
