#include "items/warehouse_templates.h"

#include <string>

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "items/warehouse_manage.h"
#include "items/warehouse_material_lists.h"
#include "items/warehouse_obj_make_inven.h"
#include "items/warehouse_reward_box_inven.h"
#include "items/warehouse_tab_rows.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_warehouse::manage {
namespace {

// A part over one list; the part is added last, once its list exists.
template <class Part, class List>
void build_list_part(engine::game_object& in_contents, const char* in_name) {
  engine::game_object* part = ns_ui::add_part(in_contents, in_name);
  part->set_active(false);
  ns_ui::add_part(*part, "list")->add_component<List>()->templates = {std::string(List::ITEM_TEMPLATE)};
  part->add_component<Part>();
  part->set_active(true);
}

// A material tab; its list reads its rows at set-up.
template <class Part>
void build_material_part(engine::game_object& in_contents, const char* in_name, list::material_list::keys_fn in_keys) {
  engine::game_object* part = ns_ui::add_part(in_contents, in_name);
  part->set_active(false);
  auto* rows = ns_ui::add_part(*part, "list")->add_component<list::material_list>();
  rows->templates = {std::string(list::material_list::ITEM_TEMPLATE)};
  rows->set_keys(in_keys);
  part->add_component<Part>();
  part->set_active(true);
}

void build_warehouse(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_button(in_root, "btn_close");
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  engine::game_object* tabs = ns_ui::add_part(*contents, "tab");
  for (const tab_row& row : TAB_ROWS) ns_popup::build_button(*tabs, row.tab)->add_component<tab_abstract>();
  build_list_part<reward_box_inven::reward_box_inven, reward_box_inven::list>(*contents, "reward_box");
  build_list_part<obj_make_inven::obj_make_inven, obj_make_inven::list>(*contents, "obj_make");
  build_material_part<equipment_ingredient::equipment_ingredient>(*contents, "equipment_ingredient",
                                                                  list::equipment_ingredient_keys);
  build_material_part<card_ingredient::card_ingredient>(*contents, "card_ingredient", list::card_ingredient_keys);
  build_material_part<boss_ingredient::boss_ingredient>(*contents, "boss_ingredient", list::boss_ingredient_keys);
  build_list_part<soul_stone::soul_stone, soul_stone::list>(*contents, "soul_stone");
  build_material_part<etc::etc>(*contents, "etc", list::etc_keys);
  in_root.add_component<warehouse_manage>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::WAREHOUSE_MANAGE, build_warehouse},
};

}  // namespace

int register_warehouse_templates() {
  return reward_box_inven::register_reward_box_item_template() + obj_make_inven::register_obj_make_item_template() +
         register_material_item_templates() + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_warehouse::manage
