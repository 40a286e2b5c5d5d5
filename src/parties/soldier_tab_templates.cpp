#include "parties/soldier_tab_templates.h"

#include <string>
#include <utility>

#include "abilities/stat_item.h"
#include "engine/ui_rect_transform.h"
#include "parties/party_tab_template_kit.h"
#include "parties/soldier_tab.h"
#include "ui/ui_place.h"

namespace ns_party::part_soldier {

namespace {

using namespace tab_template;

constexpr const char* ITEM = "prefab/soldier_tab/overview_item";
constexpr const char* CELL = "prefab/soldier_tab/obj_soldier";
constexpr engine::vec2 ITEM_SIZE{300.0f, 180.0f};
constexpr engine::vec2 SOLDIER_AREA_SIZE{260.0f, 146.0f};
constexpr engine::vec2 CELL_SIZE{60.0f, 50.0f};
constexpr float STAT_TOP = 120.0f;
constexpr float STAT_LINE = 30.0f;
constexpr int32_t STAT_COUNT = obj_stat::STAT_COUNT;

// The soldiers over the slot, the hero at its left, the slot's own button a
// strip along its bottom edge, clear of the soldiers' cells.
void build_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ITEM_SIZE);
  anchor_top_left(in_root);
  ns_ui::pin_in_parent(*node(&in_root, "soldier_area"), ns_ui::at::TOP_RIGHT, {0.0f, 0.0f}, SOLDIER_AREA_SIZE);
  ns_ui::pin_in_parent(*node(&in_root, "hero_area"), ns_ui::at::TOP_LEFT, {0.0f, 0.0f}, {100.0f, 120.0f});
  ns_ui::pin_in_parent(*button_node(&in_root, "btn_select"), ns_ui::at::BOTTOM, {0.0f, 0.0f},
                       {ITEM_SIZE.x, ITEM_SIZE.y - SOLDIER_AREA_SIZE.y});
  in_root.add_component<overview_item>();
}

void build_cell(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(CELL_SIZE);
  for (const char* name : {"img_circle", "soldier_area"}) ns_ui::stretch_over_parent(*node(&in_root, name));
  in_root.find_child("img_circle")->add_component<engine::image>()->set_raycast_target(false);
  ns_ui::stretch_over_parent(*button_node(&in_root, "btn"));
  engine::image* arrow = image_node(&in_root, "img_arrow");
  ns_ui::pin_in_parent(*arrow->owner(), ns_ui::at::TOP, {0.0f, 16.0f}, {20.0f, 16.0f});
  arrow->set_raycast_target(false);
  in_root.add_component<obj_soldier>();
}

void build_stat(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "stat");
  ns_ui::pin_in_parent(*obj, ns_ui::at::TOP_LEFT, {10.0f, -STAT_TOP}, {CONTROL_SIZE.x - 20.0f, STAT_COUNT * STAT_LINE});
  for (int32_t row = 0; row < obj_stat::STAT_COUNT; ++row) {
    engine::game_object* line = node(obj, ("stat" + std::to_string(row)).c_str());
    ns_ui::pin_in_parent(*line, ns_ui::at::TOP_LEFT, {0.0f, -row * STAT_LINE}, {CONTROL_SIZE.x - 20.0f, STAT_LINE});
    engine::text* name = text_node(line, "txt_name");
    engine::text* value = text_node(line, "txt_value");
    for (auto [label, from] : {std::pair{name, 0.0f}, std::pair{value, 0.5f}}) {
      engine::rect_transform* half = ns_ui::stretch_over_parent(*label->owner());
      half->set_anchor_min({from, 0.0f});
      half->set_anchor_max({from + 0.5f, 1.0f});
      label->set_raycast_target(false);
    }
    auto* item = line->add_component<ns_stat::stat_item>();
    item->set_txt_name(name);
    item->set_txt_value(value);
  }
  obj->add_component<obj_stat>();
}

void build_control(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "control");
  engine::game_object* contents = control_contents(obj);
  engine::game_object* pic_obj = node(contents, "pic", {100.0f, 100.0f});
  engine::image* portrait = portrait_image(*pic_obj);
  pic_obj->add_component<ns_pic::pic_soldier>()->set_img_pic(portrait);
  place_control_heading(*contents, {"txt_name", "txt_info"});
  build_stat(contents);
  place_control_buttons(*contents, {"btn_replace", "btn_manage", "btn_unequip"},
                        STAT_TOP + STAT_COUNT * STAT_LINE + 10.0f);
  contents->set_active(false);
  obj->add_component<control>();
}

}  // namespace

int register_soldier_tab_templates() { return int(register_once(ITEM, build_item)) + int(register_once(CELL, build_cell)); }

engine::game_object* build_soldier_tab_template(engine::game_object& in_parent) {
  register_soldier_tab_templates();
  engine::game_object* root = node(&in_parent, "soldier");
  ns_ui::stretch_over_parent(*root);
  engine::game_object* frame = node(root, "overview_list");
  place_grid_frame(*frame);
  auto* grid = frame->add_component<overview_list>();
  grid->set_item_template(ITEM);
  grid->set_soldier_template(CELL);
  build_control(root);
  root->add_component<part_soldier>();
  return root;
}

}  // namespace ns_party::part_soldier
