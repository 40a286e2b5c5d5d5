#include "parties/party_unequip_templates.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "parties/party_unequip.h"
#include "parties/party_unequip_parts.h"
#include "parties/popup_template_nodes.h"
#include "ui/check_box.h"
#include "ui/pic_units.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_party::unequip {

namespace {

using templates::image_node;
using templates::node;

void hero_pic(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "pic");
  engine::image* portrait = image_node(obj, "img_pic");
  engine::text* lv = ns_popup::build_text(*obj, "txt_lv")->get_component<engine::text>();
  auto* pic = obj->add_component<ns_pic::pic_hero>();
  pic->set_img_pic(portrait);
  pic->set_txt_lv(lv, true);
  obj->add_component<engine::button>();
}

void build_select_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>();
  engine::image* mark = image_node(&in_root, "img_check");
  engine::text* label = ns_popup::build_text(in_root, "txt")->get_component<engine::text>();
  auto* box = in_root.add_component<check_box>();
  box->set_refs(mark, label);
  in_root.add_component<engine::button>()->add_on_click([box] { box->onClick(); });
}

void build_hero_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>();
  in_root.add_component<engine::image>()->set_raycast_target(true);
  in_root.add_component<engine::button>();
  hero_pic(&in_root);
  image_node(&in_root, "img_dark");
  ns_ui::make_selection_frame(*image_node(&in_root, "img_select"));
  in_root.add_component<item>();
}

void build_party_unequip(engine::game_object& in_root) {
  if (!engine::has_template(select_group::ITEM_TEMPLATE)) engine::register_template(select_group::ITEM_TEMPLATE, build_select_item);
  if (!engine::has_template(list::ITEM_TEMPLATE)) engine::register_template(list::ITEM_TEMPLATE, build_hero_item);
  ns_popup::build_popup_root(in_root);
  for (const char* name : {"txt_title", "txt_help"}) ns_popup::build_text(in_root, name);
  engine::game_object* options = node(&in_root, "select_group");
  node(options, "contents");
  options->add_component<select_group>();
  engine::game_object* grid = node(&in_root, "inven");
  node(grid, "list")->add_component<list>();
  grid->add_component<inven>();
  engine::game_object* last = node(&in_root, "overview");
  hero_pic(last);
  ns_popup::build_text(*last, "txt_name");
  ns_popup::build_button(*last, "btn_help");
  last->add_component<overview>();
  for (const char* name : {"btn_select_all", "btn_select_none", "btn_unequip", "btn_close"})
    ns_popup::build_button(in_root, name);
  in_root.add_component<party_unequip>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {{ns_popup::popup_enum::index::PARTY_UNEQUIP, build_party_unequip}};

}  // namespace

int register_party_unequip_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_party::unequip
