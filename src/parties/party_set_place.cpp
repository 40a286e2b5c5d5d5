#include "parties/party_set_place.h"

#include <algorithm>
#include <utility>

#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/grid_place.h"
#include "ui/list_view_controller_base.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace map::stage_select::party_set {

namespace {

using namespace ns_ui::at;
constexpr float EDGE = 20.0f;
constexpr float GAP = 8.0f;
constexpr engine::vec2 TAB_SIZE{100.0f, 36.0f};
constexpr engine::vec2 SLOT_BUTTON{28.0f, 28.0f};
constexpr float ROW_TOP = 46.0f;
constexpr int PARTY_COLUMNS = 3;
constexpr int JOKER_COLUMNS = 5;
constexpr float GRID_SIDE = PARTY_COLUMNS * (SLOT_BOX.x + GAP) - GAP;
constexpr float JOKER_TOP = ROW_TOP + GRID_SIDE + GAP;
constexpr float JOKER_WIDTH = JOKER_COLUMNS * (SLOT_BOX.x + GAP) - GAP;
constexpr float INVENTORY_X = EDGE + GRID_SIDE + 2.0f * GAP;
// The lists under the tabs: the brief has the right column to itself.
constexpr engine::vec2 INVENTORY_SIZE{HERO_LIST_BOX.x, GRID_SIDE};
static_assert(HERO_LIST_BOX.y + TAB_SIZE.y + GAP <= INVENTORY_SIZE.y);
// The have and all tabs and the sorter share the inventory's top row.
constexpr float SORT_WIDTH = 160.0f;
constexpr float HERO_TAB_WIDTH = (INVENTORY_SIZE.x - SORT_WIDTH - 2.0f * GAP) / 2.0f;
constexpr engine::vec2 BUTTON_SIZE{128.0f, 40.0f};
constexpr engine::vec2 START_SIZE{240.0f, 64.0f};
constexpr engine::vec2 BRIEF_SIZE{300.0f, 320.0f};
// The preview fills the corner under the inventory, right of the joker row
// and above the bottom buttons of an editor EDITOR_HEIGHT tall (its hosts').
constexpr float EDITOR_HEIGHT = 590.0f;
constexpr float PREVIEW_LEFT = EDGE + JOKER_WIDTH + GAP;
constexpr engine::vec2 PREVIEW_SIZE{INVENTORY_X + INVENTORY_SIZE.x - PREVIEW_LEFT,
                                    EDITOR_HEIGHT - EDGE - BUTTON_SIZE.y - GAP - JOKER_TOP};
// The brief's rows from its top.
constexpr float BRIEF_NAME = 30.0f;
constexpr float BRIEF_LV = 40.0f;
constexpr float STAT_ROW = 28.0f;
constexpr int STAT_ROWS = 3;
constexpr int EQUIPMENT_SLOTS = 4;
// The room one preview figure needs at its own scale, with some to spare
// over what a hero's figure draws, so neighbours stand apart; its feet reach
// a little below the box it stands on.
constexpr int PREVIEW_COLUMNS = 3;
constexpr engine::vec2 FIGURE_ROOM{60.0f, 108.0f};
constexpr float FIGURE_FOOT = 8.0f;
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
  ns_ui::pin_in_parent(*jokers, TOP_LEFT, {EDGE, -JOKER_TOP}, {JOKER_WIDTH, SLOT_BOX.y});
  grid(*jokers, JOKER_COLUMNS);
}

// The have and all tabs at the top, each tab's panel below them with its
// sorter at the right and its list filling the rest.
void place_inventory(engine::game_object& io_root) {
  engine::game_object* inventory = part(io_root, "inventory");
  ns_ui::pin_in_parent(*inventory, TOP_LEFT, {INVENTORY_X, -ROW_TOP}, INVENTORY_SIZE);
  engine::game_object* tabs = part(*inventory, "tab");
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {0.0f, 0.0f}, {2.0f * (HERO_TAB_WIDTH + GAP), TAB_SIZE.y});
  place_row(*tabs, {HERO_TAB_WIDTH, TAB_SIZE.y});
  for (const char* name : {"part_have", "part_all"}) {
    engine::game_object* panel = part(*inventory, name);
    ns_ui::stretch_over_parent(*panel);
    ns_ui::pin_in_parent(*part(*panel, "sort"), TOP_RIGHT, {0.0f, 0.0f}, {SORT_WIDTH, TAB_SIZE.y});
    engine::game_object* list = part(*panel, "list");
    ns_ui::pin_in_parent(*list, TOP_LEFT, {0.0f, -(TAB_SIZE.y + GAP)}, HERO_LIST_BOX);
  }
}

// The brief in the right column, clear of the inventory and of a mode's
// start panel.
void place_brief(engine::game_object& io_root) {
  engine::game_object* brief = part(io_root, "hero_brief");
  ns_ui::pin_in_parent(*brief, TOP_RIGHT, {-EDGE, -ROW_TOP}, BRIEF_SIZE);
  place_brief_parts(*brief, BRIEF_SIZE);
}

// The formation's preview in the corner under the inventory.
void place_preview(engine::game_object& io_preview) {
  ns_ui::pin_in_parent(io_preview, TOP_LEFT, {PREVIEW_LEFT, -JOKER_TOP}, PREVIEW_SIZE);
  place_preview_list(*part(io_preview, "list"), PREVIEW_SIZE);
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
  layer->get_component<engine::image>()->set_color(GROUND_COLOR);
  // The battle place's backdrop and field lie over the whole editor, behind its parts.
  for (const char* name : {"bg", "field"}) ns_ui::stretch_over_parent(*part(io_root, name));
  place_top(io_root);
  place_slots(io_root);
  place_inventory(io_root);
  place_brief(io_root);
  place_bottom(io_root);
}

void place_labels_in_foot(engine::game_object& io_root) {
  constexpr int FOOT_BUTTONS = 5;
  constexpr float LABEL_WIDTH = 300.0f;
  constexpr float COUNT_WIDTH = 84.0f;
  const float label_x = EDGE + FOOT_BUTTONS * (BUTTON_SIZE.x + GAP);
  ns_ui::pin_in_parent(*part(io_root, "setting_scene"), BOTTOM_LEFT, {label_x, EDGE}, {LABEL_WIDTH, BUTTON_SIZE.y});
  ns_ui::pin_in_parent(*part(io_root, "txt_count"), BOTTOM_RIGHT, {-(EDGE + START_SIZE.x + GAP), EDGE},
                       {COUNT_WIDTH, BUTTON_SIZE.y});
}

void place_brief_parts(engine::game_object& io_brief, engine::vec2 in_size) {
  float top = 0.0f;
  const auto row = [&](const char* in_name, float in_height) {
    engine::game_object* obj = part(io_brief, in_name);
    ns_ui::pin_in_parent(*obj, TOP_LEFT, {0.0f, -top}, {in_size.x, in_height});
    top += in_height + GAP;
    return obj;
  };
  row("txt_name", BRIEF_NAME);
  row("txt_lv_info", BRIEF_LV);
  // The lists make their rows when they wake: the grids lay them as they come.
  const float stat_gap = GAP / 2.0f;
  row("stat", STAT_ROWS * (STAT_ROW + stat_gap) - stat_gap)
      ->add_component<ns_ui::grid_place>()
      ->set_grid(1, {in_size.x, STAT_ROW}, stat_gap);
  const float slot = (in_size.x - (EQUIPMENT_SLOTS - 1) * GAP) / EQUIPMENT_SLOTS;
  row("equipment", slot)->add_component<ns_ui::grid_place>()->set_grid(EQUIPMENT_SLOTS, {slot, slot}, GAP);
  const engine::vec2 button{(in_size.x - GAP) / 2.0f, BUTTON_SIZE.y};
  ns_ui::pin_in_parent(*part(io_brief, "btn_detail"), BOTTOM_LEFT, {0.0f, 0.0f}, button);
  ns_ui::pin_in_parent(*part(io_brief, "btn_equip_auto"), BOTTOM_RIGHT, {0.0f, 0.0f}, button);
}

void place_preview_list(engine::game_object& io_list, engine::vec2 in_area) {
  const float columns = static_cast<float>(PREVIEW_COLUMNS);
  const engine::vec2 grid{in_area.x, in_area.y - FIGURE_FOOT};
  const float scale = std::min({1.0f, grid.x / (columns * FIGURE_ROOM.x), grid.y / (columns * FIGURE_ROOM.y)});
  // Scaled about its centre, which stays the grid's.
  ns_ui::pin_in_parent(io_list, TOP_LEFT, {0.0f, 0.0f}, grid)->set_size_delta({grid.x / scale, grid.y / scale});
  io_list.set_local_scale({scale, scale, 1.0f});
  auto* cells = io_list.get_or_add_component<ns_ui::grid_place>();
  cells->set_grid(PREVIEW_COLUMNS, {grid.x / scale / columns, grid.y / scale / columns}, 0.0f);
  cells->set_reversed(true);
}

void place_under_hero_list(engine::game_object& io_obj, engine::vec2 in_size) {
  ns_ui::pin_in_parent(io_obj, TOP_LEFT, {0.0f, -(TAB_SIZE.y + GAP + HERO_LIST_BOX.y + GAP)}, in_size);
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
  ns_ui::make_arrow(*io_arrow.get_component<engine::image>(), ns_ui::arrow::DOWN);
  ns_ui::make_decoration(io_arrow);
}

void place_chemistry_badge(engine::game_object& io_badge) {
  constexpr engine::vec2 BADGE_SIZE{BUTTON_SIZE.x, 22.0f};
  constexpr float LIFT = 2.0f;
  // Just above the button's top edge: its caption keeps the whole face.
  ns_ui::pin_in_parent(io_badge, TOP, {0.0f, BADGE_SIZE.y + LIFT}, BADGE_SIZE);
  ns_ui::make_badge(*io_badge.get_component<engine::image>());
  engine::text* label = ns_popup::build_text(io_badge, "txt_chemi_warning")->get_component<engine::text>();
  ns_ui::stretch_over_parent(*label->owner());
  label->set_font_size(13);
  label->set_raycast_target(false);
}

void place_new_badge(engine::game_object& io_badge) {
  ns_ui::pin_in_parent(io_badge, BOTTOM_RIGHT, {-4.0f, 28.0f}, {18.0f, 18.0f});
  ns_ui::make_badge(*io_badge.get_component<engine::image>());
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
