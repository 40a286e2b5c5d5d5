#include "parties/equipment_tab_templates.h"

#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"
#include "parties/equipment_tab.h"
#include "parties/party_tab_template_kit.h"

namespace ns_party::part_equipment {

namespace {

using namespace tab_template;

constexpr const char* ITEM = "prefab/equipment_tab/overview_item";
constexpr const char* PICTURE = "prefab/equipment_tab/obj_equipment";
constexpr const char* ENTRY = "prefab/equipment_tab/equipment_item";
constexpr engine::vec2 ITEM_SIZE{300.0f, 180.0f};
constexpr engine::vec2 PICTURE_SIZE{48.0f, 48.0f};

void portrait(engine::game_object* in_parent, engine::vec2 in_size) {
  engine::game_object* obj = node(in_parent, "pic", in_size);
  obj->add_component<ns_pic::pic_equipment>()->set_img_pic(image_node(obj, "img_pic"));
}

void build_item(engine::game_object& in_root) {
  tappable_root(in_root, ITEM_SIZE);
  node(&in_root, "hero_area", {100.0f, 120.0f});
  node(&in_root, "equipment_area", {240.0f, 50.0f})->add_component<engine::horizontal_layout_group>()->set_spacing(4.0f);
  image_node(&in_root, "img_arrow");
  in_root.add_component<overview_item>();
}

void build_picture(engine::game_object& in_root) {
  tappable_root(in_root, PICTURE_SIZE);
  portrait(&in_root, PICTURE_SIZE);
  in_root.add_component<obj_equipment>();
}

void build_entry(engine::game_object& in_root) {
  tappable_root(in_root, {220.0f, 60.0f});
  portrait(&in_root, {60.0f, 60.0f});
  text_node(&in_root, "txt_name")->set_rich_text(true);
  in_root.add_component<equipment_item>();
}

void build_control(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "control");
  engine::game_object* contents = node(obj, "contents");
  hero_picture(contents);
  text_node(contents, "txt_name");
  node(contents, "equipment")->add_component<equipment_list>()->set_item_template(ENTRY);
  for (const char* name : {"btn_manage", "btn_equip_auto"}) button_node(contents, name);
  contents->set_active(false);
  obj->add_component<control>();
}

}  // namespace

int register_equipment_tab_templates() {
  return int(register_once(ITEM, build_item)) + int(register_once(PICTURE, build_picture)) +
         int(register_once(ENTRY, build_entry));
}

engine::game_object* build_equipment_tab_template(engine::game_object& in_parent) {
  register_equipment_tab_templates();
  engine::game_object* root = node(&in_parent, "equipment");
  auto* grid = node(root, "overview_list")->add_component<overview_list>();
  grid->set_item_template(ITEM);
  grid->set_equipment_template(PICTURE);
  build_control(root);
  root->add_component<part_equipment>();
  return root;
}

}  // namespace ns_party::part_equipment
