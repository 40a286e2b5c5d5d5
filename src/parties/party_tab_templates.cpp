#include "parties/party_tab_templates.h"

#include "engine/ui_rect_transform.h"
#include "parties/party_tab.h"
#include "parties/party_tab_template_kit.h"

namespace ns_party::part_party {

namespace {

using namespace tab_template;

constexpr const char* ITEM = "prefab/party_tab/overview_item";
constexpr const char* LINE = "prefab/party_tab/line";
constexpr engine::vec2 ITEM_SIZE{300.0f, 180.0f};
constexpr engine::vec2 HERO_AREA_SIZE{100.0f, 120.0f};
constexpr engine::vec2 SOLDIER_AREA_SIZE{260.0f, 170.0f};
constexpr engine::vec2 LINE_SIZE{100.0f, 8.0f};

// Slot items and lines stand in a frame whose origin is its top-left corner.
void anchor_top_left(engine::game_object& in_obj) {
  auto* rect = in_obj.get_component<engine::rect_transform>();
  rect->set_anchor_min({0.0f, 1.0f});
  rect->set_anchor_max({0.0f, 1.0f});
}

void build_item(engine::game_object& in_root) {
  tappable_root(in_root, ITEM_SIZE);
  anchor_top_left(in_root);
  node(&in_root, "soldier_area", SOLDIER_AREA_SIZE);
  node(&in_root, "hero_area", HERO_AREA_SIZE);
  image_node(&in_root, "img_arrow");
  image_node(&in_root, "img_slot_buff");
  text_node(&in_root, "txt_score");
  chemistry_holders(&in_root, "chemistry_slot");
  in_root.add_component<overview_item>();
}

void build_line(engine::game_object& in_root) {
  auto* rect = in_root.add_component<engine::rect_transform>();
  rect->set_size_delta(LINE_SIZE);
  // The pivot at the start and the vertical centre: placed at the source
  // and turned, the line reaches the destination.
  rect->set_pivot({0.0f, 0.5f});
  anchor_top_left(in_root);
  image_node(&in_root, "img_line");
  text_node(&in_root, "txt_score");
  chemistry_holders(&in_root, "chemistry_line");
  in_root.add_component<line>();
}

void build_chemistry_overview(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "chemistry_overview");
  for (const char* name : {"txt_super", "txt_normal", "txt_bad", "txt_team"}) text_node(obj, name);
  button_node(obj, "btn_help");
  obj->add_component<chemistry_overview>();
}

void build_control(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "control");
  engine::game_object* contents = node(obj, "contents");
  hero_picture(contents);
  text_node(contents, "txt_name");
  text_node(contents, "txt_info");
  for (const char* name :
       {"btn_replace", "btn_detail", "btn_manage", "btn_unequip", "btn_move", "btn_move_cancel"})
    button_node(contents, name);
  contents->set_active(false);
  obj->add_component<control>();
}

}  // namespace

int register_party_tab_templates() { return int(register_once(ITEM, build_item)) + int(register_once(LINE, build_line)); }

engine::game_object* build_party_tab_template(engine::game_object& in_parent) {
  register_party_tab_templates();
  engine::game_object* root = node(&in_parent, "party");
  engine::game_object* list = node(root, "overview_list");
  node(list, "lines");
  node(list, "slots");
  auto* grid = list->add_component<overview_list>();
  grid->set_item_template(ITEM);
  grid->set_line_template(LINE);
  build_chemistry_overview(root);
  build_control(root);
  root->add_component<part_party>();
  return root;
}

}  // namespace ns_party::part_party
