#include "parties/soldier_tab_templates.h"

#include <string>

#include "abilities/stat_item.h"
#include "engine/ui_rect_transform.h"
#include "parties/party_tab_template_kit.h"
#include "parties/soldier_tab.h"

namespace ns_party::part_soldier {

namespace {

using namespace tab_template;

constexpr const char* ITEM = "prefab/soldier_tab/overview_item";
constexpr const char* CELL = "prefab/soldier_tab/obj_soldier";
constexpr engine::vec2 ITEM_SIZE{300.0f, 180.0f};
constexpr engine::vec2 SOLDIER_AREA_SIZE{260.0f, 170.0f};
constexpr engine::vec2 CELL_SIZE{60.0f, 50.0f};

void build_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ITEM_SIZE);
  node(&in_root, "soldier_area", SOLDIER_AREA_SIZE);
  node(&in_root, "hero_area", {100.0f, 120.0f});
  button_node(&in_root, "btn_select");
  in_root.add_component<overview_item>();
}

void build_cell(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(CELL_SIZE);
  image_node(&in_root, "img_circle");
  node(&in_root, "soldier_area", CELL_SIZE);
  button_node(&in_root, "btn");
  image_node(&in_root, "img_arrow");
  in_root.add_component<obj_soldier>();
}

void build_stat(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "stat");
  for (int32_t row = 0; row < obj_stat::STAT_COUNT; ++row) {
    engine::game_object* line = node(obj, ("stat" + std::to_string(row)).c_str(), {200.0f, 30.0f});
    engine::text* name = text_node(line, "txt_name");
    engine::text* value = text_node(line, "txt_value");
    auto* item = line->add_component<ns_stat::stat_item>();
    item->set_txt_name(name);
    item->set_txt_value(value);
  }
  obj->add_component<obj_stat>();
}

void build_control(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "control");
  engine::game_object* contents = node(obj, "contents");
  engine::game_object* pic_obj = node(contents, "pic", {100.0f, 100.0f});
  engine::image* portrait = image_node(pic_obj, "img_pic");
  pic_obj->add_component<ns_pic::pic_soldier>()->set_img_pic(portrait);
  text_node(contents, "txt_name");
  text_node(contents, "txt_info");
  build_stat(contents);
  for (const char* name : {"btn_replace", "btn_manage", "btn_unequip"}) button_node(contents, name);
  contents->set_active(false);
  obj->add_component<control>();
}

}  // namespace

int register_soldier_tab_templates() { return int(register_once(ITEM, build_item)) + int(register_once(CELL, build_cell)); }

engine::game_object* build_soldier_tab_template(engine::game_object& in_parent) {
  register_soldier_tab_templates();
  engine::game_object* root = node(&in_parent, "soldier");
  auto* grid = node(root, "overview_list")->add_component<overview_list>();
  grid->set_item_template(ITEM);
  grid->set_soldier_template(CELL);
  build_control(root);
  root->add_component<part_soldier>();
  return root;
}

}  // namespace ns_party::part_soldier
