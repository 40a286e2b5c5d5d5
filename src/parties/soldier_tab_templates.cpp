#include "parties/soldier_tab_templates.h"

#include <string>
#include <utility>

#include "abilities/stat_item.h"
#include "engine/ui_rect_transform.h"
#include "parties/party_set_place.h"
#include "parties/party_tab_template_kit.h"
#include "parties/soldier_tab.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"
#include "ui/popup_templates.h"

namespace ns_party::part_soldier {

namespace {

using namespace tab_template;

constexpr const char* ITEM = "prefab/soldier_tab/overview_item";
constexpr const char* CELL = "prefab/soldier_tab/obj_soldier";
constexpr engine::vec2 ITEM_SIZE{300.0f, 180.0f};
constexpr engine::vec2 CELL_SIZE{56.0f, 44.0f};
// The cells stand on the ring points of the soldier area, centred: inset by
// half a cell and a margin, every cell stays inside its slot.
constexpr float CELL_MARGIN = 4.0f;
constexpr engine::vec2 SOLDIER_AREA_SIZE{ITEM_SIZE.x - CELL_SIZE.x - 2.0f * CELL_MARGIN,
                                         ITEM_SIZE.y - CELL_SIZE.y - 2.0f * CELL_MARGIN};
// The hero in the ring's middle, clear of the cells above and below it.
constexpr engine::vec2 HERO_AREA_SIZE{90.0f, 80.0f};
// The soldier's kind, position and level lines under the portrait.
constexpr int INFO_LINES = 4;
constexpr float STAT_GAP = 10.0f;
constexpr float STAT_LINE = 30.0f;
constexpr int32_t STAT_COUNT = obj_stat::STAT_COUNT;

// The slot's ground, the soldiers' ring over it with the hero in its
// middle, and the slot's own button over the whole slot while it is not
// selected (a tap on a slot selects it; its cells then take the taps): a
// clear face, so the soldiers under it stay in view.
void build_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ITEM_SIZE);
  in_root.add_component<engine::image>()->set_color(SLOT_GROUND);
  anchor_top_left(in_root);
  ns_ui::pin_in_parent(*node(&in_root, "hero_area"), ns_ui::at::MIDDLE, {0.0f, 0.0f}, HERO_AREA_SIZE);
  ns_ui::pin_in_parent(*node(&in_root, "soldier_area"), ns_ui::at::MIDDLE, {0.0f, 0.0f}, SOLDIER_AREA_SIZE);
  engine::game_object* select = ns_popup::build_picture_button(in_root, "btn_select");
  ns_ui::stretch_over_parent(*select);
  select->get_component<engine::image>()->set_color(engine::color{1.0f, 1.0f, 1.0f, 0.0f});
  ns_ui::make_decoration(in_root);
  in_root.add_component<overview_item>();
}

// A soldier position: its button over the cell, the ring of a selected
// slot as an outline, the arrow of the shown soldier along its top edge.
void build_cell(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(CELL_SIZE);
  // The button's face first: the soldier's figure and the marks are drawn over it.
  engine::game_object* btn = ns_popup::build_label_button(in_root, "btn");
  ns_ui::stretch_over_parent(*btn);
  btn->find_child("txt")->get_component<engine::text>()->set_text("+");
  ns_ui::stretch_over_parent(*node(&in_root, "soldier_area"));
  engine::game_object* circle = node(&in_root, "img_circle");
  ns_ui::stretch_over_parent(*circle);
  ns_ui::make_selection_frame(*circle->add_component<engine::image>());
  engine::image* arrow = image_node(&in_root, "img_arrow");
  ns_ui::pin_in_parent(*arrow->owner(), ns_ui::at::TOP, {0.0f, -2.0f}, {20.0f, 10.0f});
  ns_ui::make_arrow(*arrow, ns_ui::arrow::DOWN);
  arrow->set_raycast_target(false);
  in_root.add_component<obj_soldier>();
}

void build_stat(engine::game_object* in_parent, float in_top) {
  engine::game_object* obj = node(in_parent, "stat");
  ns_ui::pin_in_parent(*obj, ns_ui::at::TOP_LEFT, {10.0f, -in_top}, {CONTROL_SIZE.x - 20.0f, STAT_COUNT * STAT_LINE});
  for (int32_t row = 0; row < obj_stat::STAT_COUNT; ++row) {
    engine::game_object* line = node(obj, ("stat" + std::to_string(row)).c_str());
    ns_ui::pin_in_parent(*line, ns_ui::at::TOP_LEFT, {0.0f, -row * STAT_LINE}, {CONTROL_SIZE.x - 20.0f, STAT_LINE});
    engine::text* name = text_node(line, "txt_name");
    engine::text* value = text_node(line, "txt_value");
    // The name in the line's left half, the value in its right half.
    for (auto [label, from] : {std::pair{name, 0.0f}, std::pair{value, 0.5f}}) {
      ns_ui::span_in_parent(*label->owner(), from, from + 0.5f);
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
  // The name beside the portrait, the info under it, the stats under the info: each in its own place.
  place_control_heading(*contents, {"txt_name"});
  const float stat_top = place_control_info(*contents, "txt_info", INFO_LINES) + STAT_GAP;
  build_stat(contents, stat_top);
  place_control_buttons(*contents, {"btn_replace", "btn_manage", "btn_unequip"},
                        stat_top + STAT_COUNT * STAT_LINE + STAT_GAP);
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
