#include "parties/party_tab_templates.h"

#include <string_view>

#include "engine/ui_rect_transform.h"
#include "frame/logic_enums.h"
#include "parties/party_set_place.h"
#include "parties/party_tab_grid.h"
#include "parties/party_tab.h"
#include "parties/party_tab_template_kit.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"

namespace ns_party::part_party {

namespace {

using namespace tab_template;

constexpr const char* ITEM = "prefab/party_tab/overview_item";
constexpr const char* LINE = "prefab/party_tab/line";
constexpr engine::vec2 ITEM_SIZE{300.0f, 180.0f};
constexpr engine::vec2 HERO_AREA_SIZE{100.0f, 120.0f};
constexpr float HERO_LIFT = 12.0f;
// Each soldier stands by its feet in a cell on a ring point of the soldier
// area, as tall as the cell: the area inset by half a cell and a margin, every
// figure stays inside its slot, one at a top position too.
constexpr engine::vec2 SOLDIER_CELL_SIZE{56.0f, 56.0f};
constexpr float CELL_MARGIN = 4.0f;
constexpr engine::vec2 SOLDIER_AREA_SIZE{ITEM_SIZE.x - SOLDIER_CELL_SIZE.x - 2.0f * CELL_MARGIN,
                                         ITEM_SIZE.y - SOLDIER_CELL_SIZE.y - 2.0f * CELL_MARGIN};
constexpr engine::vec2 LINE_SIZE{100.0f, 8.0f};

void build_item(engine::game_object& in_root) {
  slot_root(in_root, ITEM_SIZE);
  anchor_top_left(in_root);
  engine::game_object* area = node(&in_root, "soldier_area", SOLDIER_AREA_SIZE);
  for (int32_t pos = 0; party_tab_grid::is_soldier_pos(pos); ++pos)
    party_tab_grid::place_soldier_cell(*node(area, overview_item::soldier_cell_name(pos).c_str(), SOLDIER_CELL_SIZE), pos);
  // The hero stands a little above the middle, clear of the score lines along the foot.
  ns_ui::pin_in_parent(*node(&in_root, "hero_area"), ns_ui::at::MIDDLE, {0.0f, HERO_LIFT}, HERO_AREA_SIZE);
  // The marks and the slot's score stand clear of the figures' middle: the
  // arrow at the top, the chemistry badge in the top left corner, the score
  // lines along the foot.
  engine::image* arrow = image_node(&in_root, "img_arrow");
  ns_ui::pin_in_parent(*arrow->owner(), ns_ui::at::TOP, {0.0f, -4.0f}, {28.0f, 18.0f});
  ns_ui::make_arrow(*arrow, ns_ui::arrow::DOWN);
  ns_ui::pin_in_parent(*image_node(&in_root, "img_slot_buff")->owner(), ns_ui::at::TOP_LEFT, {4.0f, -4.0f},
                       {24.0f, 24.0f});
  engine::text* score = text_node(&in_root, "txt_score");
  ns_ui::pin_in_parent(*score->owner(), ns_ui::at::BOTTOM, {0.0f, 2.0f}, {ITEM_SIZE.x, 32.0f});
  score->set_font_size(12);
  for (const char* name : {"img_arrow", "img_slot_buff", "txt_score"}) ns_ui::make_decoration(*in_root.find_child(name));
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
  // The stroke fills the line's rectangle, so it runs the line's length.
  ns_ui::stretch_over_parent(*image_node(&in_root, "img_line")->owner());
  // The score takes no taps: lifted over the slots it must leave them theirs.
  ns_ui::make_decoration(*text_node(&in_root, "txt_score")->owner());
  chemistry_holders(&in_root, "chemistry_line");
  in_root.add_component<line>();
}

void build_chemistry_overview(engine::game_object* in_parent) {
  // Under the control panel at the screen's bottom right: the counts in a
  // column, the help button beside them.
  engine::game_object* obj = node(in_parent, "chemistry_overview");
  ns_ui::pin_in_parent(*obj, ns_ui::at::BOTTOM_RIGHT, {-10.0f, 10.0f}, {CONTROL_SIZE.x, 150.0f});
  float top = 6.0f;
  for (const char* name : {"txt_super", "txt_normal", "txt_bad", "txt_team"}) {
    engine::game_object* label = text_node(obj, name)->owner();
    // The team line is long: it takes the panel's width, under the help button.
    const bool team = std::string_view(name) == "txt_team";
    ns_ui::pin_in_parent(*label, ns_ui::at::TOP_LEFT, {10.0f, -top}, {team ? CONTROL_SIZE.x - 20.0f : 240.0f, 30.0f});
    if (team) label->get_component<engine::text>()->set_font_size(12);
    ns_ui::make_decoration(*label);
    top += 34.0f;
  }
  ns_ui::pin_in_parent(*button_node(obj, "btn_help"), ns_ui::at::TOP_RIGHT, {-10.0f, -6.0f}, {60.0f, 36.0f});
  obj->add_component<chemistry_overview>();
}

void build_control(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "control");
  engine::game_object* contents = control_contents(obj);
  hero_picture(contents);
  place_control_heading(*contents, {"txt_name"});
  // The type detail, the level line and the card count: the first two
  // break at the panel's width ("Ground / Short range / Support / From the
  // North", the level with its four growth counts), so five lines' room.
  const float info_bottom = place_control_info(*contents, "txt_info", 5);
  place_control_buttons(*contents, {"btn_replace", "btn_detail", "btn_manage", "btn_unequip", "btn_move"},
                        info_bottom + 10.0f);
  // Shown instead of the move button while a move is picked, in its place.
  engine::game_object* cancel = button_node(contents, "btn_move_cancel");
  const auto* move = contents->find_child("btn_move")->get_component<engine::rect_transform>();
  ns_ui::pin_in_parent(*cancel, ns_ui::at::TOP_LEFT, {0.0f, 0.0f}, CONTROL_BUTTON_SIZE)
      ->set_anchored_position(move->anchored_position());
  contents->set_active(false);
  obj->add_component<control>();
}

}  // namespace

int register_party_tab_templates() { return int(register_once(ITEM, build_item)) + int(register_once(LINE, build_line)); }

engine::game_object* build_party_tab_template(engine::game_object& in_parent) {
  register_party_tab_templates();
  engine::game_object* root = node(&in_parent, "party");
  ns_ui::stretch_over_parent(*root);
  engine::game_object* list = node(root, "overview_list");
  node(list, "lines");
  node(list, "slots");
  node(list, "scores");
  place_grid_frame(*list);
  auto* grid = list->add_component<overview_list>();
  grid->set_item_template(ITEM);
  grid->set_line_template(LINE);
  build_chemistry_overview(root);
  build_control(root);
  root->add_component<part_party>();
  return root;
}

}  // namespace ns_party::part_party
