#include "parties/obj_make_equipment_select_templates.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "parties/obj_make_equipment_select.h"
#include "parties/party_set_templates.h"
#include "parties/popup_template_nodes.h"
#include "ui/pic_items.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_obj_make::equipment_select {

namespace {

namespace ps = map::stage_select::party_set;

using ns_party::templates::image_node;
using ns_party::templates::node;

void equipment_pic(engine::game_object* in_parent) {
  engine::game_object* pic = node(in_parent, "pic");
  pic->add_component<ns_pic::pic_equipment>()->set_img_pic(image_node(pic, "img_pic"));
  pic->add_component<engine::button>();
}

void build_entry(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>();
  in_root.add_component<engine::image>()->set_raycast_target(true);
  in_root.add_component<engine::button>();
  equipment_pic(&in_root);
  image_node(&in_root, "symbol_new");
  ns_ui::make_selection_frame(*image_node(&in_root, "img_select"));
  in_root.add_component<item>();
}

constexpr const char* TAB_OBJECTS[] = {"item_sword", "item_bow", "item_cane", "item_shield", "item_ring", "item_necklace"};
constexpr const char* PARTS[] = {"sword", "bow", "cane", "shield", "ring", "necklace"};

void build_inventory(engine::game_object* in_parent) {
  engine::game_object* inv = node(in_parent, "inventory");
  engine::game_object* tabs = node(inv, "tab");
  for (const char* name : TAB_OBJECTS) ps::build_tab_part(*tabs, name);
  for (const char* name : PARTS) {
    engine::game_object* part = node(inv, name);
    node(part, "list")->add_component<list>();
    part->add_component<part_equipment>();
  }
  inv->add_component<inventory>();
}

void build_detail(engine::game_object* in_parent) {
  engine::game_object* view = node(in_parent, "detail");
  engine::game_object* contents = node(view, "contents");
  equipment_pic(contents);
  for (const char* name : {"txt_name", "txt_ability"}) ns_popup::build_text(*contents, name);
  for (const char* name : {"reinforcement_lv", "stat"}) node(contents, name);
  ns_popup::build_button(*contents, "btn_batch");
  view->add_component<detail>();
}

void build_select(engine::game_object& in_root) {
  if (!engine::has_template(list::ITEM_TEMPLATE)) engine::register_template(list::ITEM_TEMPLATE, build_entry);
  ns_popup::build_popup_root(in_root);
  engine::game_object* contents = node(&in_root, "contents");
  ps::build_tab_part(*node(contents, "tab"), "item_manage");
  engine::game_object* manage = node(contents, "manage");
  build_detail(manage);
  build_inventory(manage);
  manage->add_component<part_manage>();
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<obj_make_equipment_select>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::OBJ_MAKE_EQUIPMENT_SELECT, build_select}};

}  // namespace

int register_obj_make_equipment_select_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_obj_make::equipment_select
