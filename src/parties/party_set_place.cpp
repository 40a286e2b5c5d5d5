#include "parties/party_set_place.h"

#include <utility>

#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/grid_place.h"
#include "ui/list_view_controller_base.h"
#include "ui/ui_place.h"

namespace map::stage_select::party_set {

namespace {

using namespace ns_ui::at;
constexpr float EDGE = 20.0f;
constexpr float GAP = 8.0f;
constexpr engine::vec2 TAB_SIZE{100.0f, 36.0f};
constexpr engine::vec2 SLOT_BUTTON{28.0f, 28.0f};
// Marks in light tints over the slots' dark ground.
constexpr engine::color NEW_COLOR{0.9f, 0.25f, 0.2f, 1.0f};
constexpr float ROW_TOP = 46.0f;
constexpr int PARTY_COLUMNS = 3;
constexpr int JOKER_COLUMNS = 5;
constexpr float GRID_SIDE = PARTY_COLUMNS * (SLOT_BOX.x + GAP) - GAP;
constexpr float INVENTORY_X = EDGE + GRID_SIDE + 2.0f * GAP;
constexpr engine::vec2 INVENTORY_SIZE{540.0f, GRID_SIDE};
constexpr engine::vec2 BRIEF_SIZE{300.0f, 430.0f};
constexpr engine::vec2 BUTTON_SIZE{128.0f, 40.0f};
constexpr engine::vec2 START_SIZE{240.0f, 64.0f};
constexpr engine::color LAYER_COLOR{0.1f, 0.12f, 0.16f, 1.0f};
constexpr float BOTTOM_ROW_RIGHT = EDGE + 5.0f * (BUTTON_SIZE.x + GAP) - GAP;
// The preview's hero figures (72 x 108 at the preview's scale) stand centred
// on their boxes' feet. Boxes of 60 x 55 keep each figure's centre clear of
// its neighbours', so a tap reaches each; the preview holds the top row's
// heads and the bottom row's feet.
constexpr int PREVIEW_COLUMNS = 3;
constexpr engine::vec2 FIGURE_BOX{60.0f, 55.0f};
constexpr engine::vec2 FIGURE_HALF{36.0f, 54.0f};
constexpr engine::vec2 PREVIEW_LIST{PREVIEW_COLUMNS * FIGURE_BOX.x, PREVIEW_COLUMNS * FIGURE_BOX.y};
constexpr engine::vec2 PREVIEW_SIZE{PREVIEW_LIST.x + 2.0f * (FIGURE_HALF.x - FIGURE_BOX.x / 2.0f),
                                    PREVIEW_LIST.y + FIGURE_HALF.y};
// Right-aligned with the inventory, clear of the bottom buttons.
constexpr float PREVIEW_LEFT = INVENTORY_X + INVENTORY_SIZE.x - PREVIEW_SIZE.x;
static_assert(PREVIEW_LEFT >= BOTTOM_ROW_RIGHT + GAP);

engine::game_object* part(engine::game_object& in_root, const char* in_name) { return in_root.find_child(in_name); }

// Children side by side from the row's left.
void place_row(engine::game_object& io_row, engine::vec2 in_size) {
  float x = 0.0f;
  for (engine::game_object* item : io_row.children()) {
    pin_tab(*item, {0.0f, 0.5f}, {x, 0.0f}, in_size);
    x += in_size.x + GAP;
  }
}

void grid(engine::game_object& io_list, int in_columns) {
  io_list.add_component<ns_ui::grid_place>()->set_grid(in_columns, SLOT_BOX, GAP);
}

void place_top(engine::game_object& io_root) {
  if (engine::game_object* tabs = part(io_root, "tab_team")) {
    ns_ui::pin_in_parent(*tabs, TOP_LEFT, {EDGE, 0.0f}, {5.0f * (TAB_SIZE.x + GAP), TAB_SIZE.y});
    place_row(*tabs, TAB_SIZE);
  }
  ns_ui::pin_in_parent(*part(io_root, "setting_scene"), TOP_LEFT, {EDGE + 5.0f * (TAB_SIZE.x + GAP), 0.0f},
                       {300.0f, TAB_SIZE.y});
  ns_ui::pin_in_parent(*part(io_root, "txt_count"), TOP_RIGHT, {-EDGE, 0.0f}, {240.0f, TAB_SIZE.y});
}

void place_slots(engine::game_object& io_root) {
  engine::game_object* party = part(io_root, "party_list");
  ns_ui::pin_in_parent(*party, TOP_LEFT, {EDGE, -ROW_TOP}, {GRID_SIDE, GRID_SIDE});
  grid(*party, PARTY_COLUMNS);
  engine::game_object* jokers = part(io_root, "joker_list");
  ns_ui::pin_in_parent(*jokers, TOP_LEFT, {EDGE, -(ROW_TOP + GRID_SIDE + GAP)},
                       {JOKER_COLUMNS * (SLOT_BOX.x + GAP) - GAP, SLOT_BOX.y});
  grid(*jokers, JOKER_COLUMNS);
}

// The have and all tabs at the top, each tab's panel below them with its
// sorter at the right and its list filling the rest.
void place_inventory(engine::game_object& io_root) {
  engine::game_object* inventory = part(io_root, "inventory");
  ns_ui::pin_in_parent(*inventory, TOP_LEFT, {INVENTORY_X, -ROW_TOP}, INVENTORY_SIZE);
  engine::game_object* tabs = part(*inventory, "tab");
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {0.0f, 0.0f}, {2.0f * (150.0f + GAP), TAB_SIZE.y});
  place_row(*tabs, {150.0f, TAB_SIZE.y});
  const engine::vec2 list_size{INVENTORY_SIZE.x, INVENTORY_SIZE.y - TAB_SIZE.y - GAP};
  for (const char* name : {"part_have", "part_all"}) {
    engine::game_object* panel = part(*inventory, name);
    ns_ui::stretch_over_parent(*panel);
    ns_ui::pin_in_parent(*part(*panel, "sort"), TOP_RIGHT, {0.0f, 0.0f}, {160.0f, TAB_SIZE.y});
    engine::game_object* list = part(*panel, "list");
    ns_ui::pin_in_parent(*list, BOTTOM_LEFT, {0.0f, 0.0f}, list_size);
  }
}

// The chosen hero's name, level, stats and equipment stacked, its two buttons at the bottom.
void place_brief(engine::game_object& io_root) {
  engine::game_object* brief = part(io_root, "hero_brief");
  ns_ui::pin_in_parent(*brief, TOP_RIGHT, {-EDGE, -ROW_TOP}, BRIEF_SIZE);
  float top = 0.0f;
  for (auto [name, height] : {std::pair{"txt_name", 30.0f}, {"txt_lv_info", 40.0f}, {"stat", 180.0f},
                              {"equipment", SLOT_BOX.y}}) {
    ns_ui::pin_in_parent(*part(*brief, name), TOP_LEFT, {0.0f, -top}, {BRIEF_SIZE.x, height});
    top += height + GAP;
  }
  const engine::vec2 button{(BRIEF_SIZE.x - GAP) / 2.0f, BUTTON_SIZE.y};
  ns_ui::pin_in_parent(*part(*brief, "btn_detail"), BOTTOM_LEFT, {0.0f, 0.0f}, button);
  ns_ui::pin_in_parent(*part(*brief, "btn_equip_auto"), BOTTOM_RIGHT, {0.0f, 0.0f}, button);
}

// The formation's preview under the inventory, right of the bottom buttons:
// its heroes in a 3 x 3 grid that mirrors the party grid. The items are
// made in reverse slot order (the first shows the last slot), so the grid
// places them from its last box back.
void place_preview(engine::game_object& io_preview) {
  ns_ui::pin_in_parent(io_preview, TOP_LEFT, {PREVIEW_LEFT, -(ROW_TOP + GRID_SIDE + GAP)}, PREVIEW_SIZE);
  engine::game_object* list = part(io_preview, "list");
  ns_ui::pin_in_parent(*list, TOP, {0.0f, 0.0f}, PREVIEW_LIST);
  auto* grid = list->add_component<ns_ui::grid_place>();
  grid->set_grid(PREVIEW_COLUMNS, FIGURE_BOX, 0.0f);
  grid->set_reversed(true);
}

void place_bottom(engine::game_object& io_root) {
  float x = EDGE;
  for (const char* name : {"btn_party", "btn_joker_help", "btn_party_load", "btn_tactics", "btn_party_unequip"}) {
    ns_ui::pin_in_parent(*part(io_root, name), BOTTOM_LEFT, {x, EDGE}, BUTTON_SIZE);
    x += BUTTON_SIZE.x + GAP;
  }
  place_preview(*part(io_root, "overview"));
  // The start button holds the bottom right corner (the host's, or the mode
  // popup's own over the editor); a mode's start panel, naming what starts,
  // stands just above it.
  if (engine::game_object* start = part(io_root, "btn_start"))
    ns_ui::pin_in_parent(*start, BOTTOM_RIGHT, {-EDGE, EDGE}, START_SIZE);
  for (const char* name : {"dungeon_start", "dark_eye_start"})
    if (engine::game_object* panel = part(io_root, name))
      ns_ui::pin_in_parent(*panel, BOTTOM_RIGHT, {-EDGE, EDGE + START_SIZE.y + GAP}, START_SIZE);
}

}  // namespace

void place_party_set(engine::game_object& io_root) {
  ns_ui::stretch_over_parent(io_root);
  // The layer behind the parts is the editor's ground.
  engine::game_object* layer = part(io_root, "layer");
  ns_ui::stretch_over_parent(*layer);
  layer->get_component<engine::image>()->set_color(LAYER_COLOR);
  place_top(io_root);
  place_slots(io_root);
  place_inventory(io_root);
  place_brief(io_root);
  place_bottom(io_root);
}

void place_slot_name(engine::game_object& io_name) {
  ns_ui::pin_in_parent(io_name, BOTTOM_LEFT, {0.0f, 4.0f}, {SLOT_BOX.x, 24.0f});
}

void place_slot_button(engine::game_object& io_button) {
  ns_ui::pin_in_parent(io_button, TOP_RIGHT, {-4.0f, -4.0f}, SLOT_BUTTON);
}

void place_slot_cancel(engine::game_object& io_button) {
  ns_ui::pin_in_parent(io_button, TOP_LEFT, {4.0f, -4.0f}, SLOT_BUTTON);
}

void place_slot_arrow(engine::game_object& io_arrow) {
  ns_ui::pin_in_parent(io_arrow, TOP, {0.0f, -24.0f}, {28.0f, 18.0f});
  io_arrow.get_component<engine::image>()->set_color(MARK_COLOR);
  ns_ui::make_decoration(io_arrow);
}

void place_new_badge(engine::game_object& io_badge) {
  ns_ui::pin_in_parent(io_badge, BOTTOM_RIGHT, {-4.0f, 28.0f}, {18.0f, 18.0f});
  io_badge.get_component<engine::image>()->set_color(NEW_COLOR);
  ns_ui::make_decoration(io_badge);
}

void pin_tab(engine::game_object& io_tab, engine::vec2 in_anchor, engine::vec2 in_offset, engine::vec2 in_size) {
  ns_ui::pin_in_parent(io_tab, in_anchor, in_offset, in_size);
  if (engine::game_object* mark = io_tab.find_child("img_check")) place_tab_mark(*mark);
}

void place_tab_mark(engine::game_object& io_mark) {
  auto* rect = io_mark.get_component<engine::rect_transform>();
  rect->set_anchor_min({0.0f, 0.0f});
  rect->set_anchor_max({1.0f, 0.0f});
  rect->set_pivot({0.5f, 0.0f});
  rect->set_size_delta({-8.0f, 3.0f});
  rect->set_anchored_position({0.0f, 0.0f});
  io_mark.get_component<engine::image>()->set_color(MARK_COLOR);
  ns_ui::make_decoration(io_mark);
}

}  // namespace map::stage_select::party_set
