/*
 * Computes the popup's layout from a few fixed sizes and applies it to parts found by name under
 * the popup root. The constants build on each other from left to right and from top to bottom, so
 * changing one moves what follows it, and place_party_load hands each column to its own helper.
 * The parts have to exist beforehand, since a name that is not found is skipped silently. Tops are
 * given as distances downward and negated when pinned.
 */
#include "parties/party_load_place.h"

#include <initializer_list>
#include <utility>

#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "parties/party_set_place.h"
#include "parties/popup_template_nodes.h"
#include "ui/grid_place.h"
#include "ui/popup_place.h"
#include "ui/ui_place.h"

namespace ns_party::load {

namespace {

namespace ps = map::stage_select::party_set;
using namespace ns_ui::at;

// Tall enough for the source view's card row under its slots.
constexpr engine::vec2 PANEL{1200.0f, 674.0f};
constexpr float EDGE = 20.0f;
constexpr float GAP = 8.0f;
constexpr float ROW_HEIGHT = 40.0f;
// 20 + 40 + 8 = 68: the columns start under the help line and run 674 - 68 - 20 = 586 down to the
// bottom edge.
constexpr float BODY_TOP = EDGE + ROW_HEIGHT + GAP;
constexpr float BODY_HEIGHT = PANEL.y - BODY_TOP - EDGE;
constexpr engine::vec2 CLOSE_SIZE{90.0f, ROW_HEIGHT};
// The scenes' column.
constexpr float SCENES_WIDTH = 220.0f;
constexpr engine::vec2 SCENE_ROW{SCENES_WIDTH, ROW_HEIGHT};
// The source view.
constexpr float VIEW_X = EDGE + SCENES_WIDTH + 2.0f * GAP;
constexpr engine::vec2 VIEW_SIZE{640.0f, BODY_HEIGHT};
constexpr engine::vec2 TAB_SIZE{100.0f, 36.0f};
constexpr float SLOTS_TOP = TAB_SIZE.y + GAP;
// Three slots have two gaps between them, so the gap after the last one is taken off again;
// JOKER_WIDTH does the same for five.
constexpr float GRID_SIDE = 3.0f * (ps::SLOT_BOX.x + GAP) - GAP;
constexpr float JOKER_TOP = SLOTS_TOP + GRID_SIDE + GAP;
constexpr float JOKER_WIDTH = 5.0f * (ps::SLOT_BOX.x + GAP) - GAP;
constexpr float SIDE_X = GRID_SIDE + 2.0f * GAP;
constexpr engine::vec2 SIDE_SIZE{VIEW_SIZE.x - SIDE_X, GRID_SIDE};
// Comes to 76 plus three slot widths and one slot height: slots of 100 by 100 would give 476 and
// leave 586 - 476 = 110, just what the check below accepts. Larger slots than that need a taller
// PANEL.
constexpr float CARDS_TOP = JOKER_TOP + ps::SLOT_BOX.y + GAP;
constexpr engine::vec2 CHOOSER_SIZE{140.0f, 36.0f};
// The stage select's card items' height: the row centres them, so a lower
// row would let them reach out of the view below and over the jokers above.
constexpr float CARD_ITEM_HEIGHT = 110.0f;
static_assert(VIEW_SIZE.y - CARDS_TOP >= CARD_ITEM_HEIGHT);
// The options' column.
constexpr float OPTIONS_X = VIEW_X + VIEW_SIZE.x + 2.0f * GAP;
// The options take what is left of the panel: they start at 256 + 640 + 16 = 912 and are 1200 -
// 912 - 20 = 268 wide, so a wider source view narrows them.
constexpr engine::vec2 OPTION_SIZE{PANEL.x - OPTIONS_X - EDGE, ROW_HEIGHT};
constexpr engine::color LINE_COLOR{0.98f, 0.8f, 0.25f, 1.0f};

engine::game_object* part(engine::game_object& in_parent, const char* in_name) { return in_parent.find_child(in_name); }

// Pins to the parent's top left corner; in_top counts downward, while the pin offset counts
// upward.
void pin(engine::game_object& in_parent, const char* in_name, float in_x, float in_top, engine::vec2 in_size) {
  if (engine::game_object* obj = part(in_parent, in_name)) ns_ui::pin_in_parent(*obj, TOP_LEFT, {in_x, -in_top}, in_size);
}

// These parts hang from the popup root and not from the panel, so the panel's size is passed along
// to place them against it.
void on_panel(engine::game_object& io_root, const char* in_name, float in_x, float in_top, engine::vec2 in_size) {
  if (engine::game_object* obj = part(io_root, in_name)) ns_popup::place_on_panel(*obj, in_x, in_top, in_size, PANEL);
}

// A row of tabs from its left, and the line under it.
void place_tabs(engine::game_object& io_view, const char* in_tabs, const char* in_line) {
  engine::game_object* tabs = part(io_view, in_tabs);
  if (!tabs) return;
  // Room for five tabs, the longer of the two rows; the arena's row has two and leaves the rest
  // empty.
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {0.0f, 0.0f}, {5.0f * (TAB_SIZE.x + GAP), TAB_SIZE.y});
  float x = 0.0f;
  for (engine::game_object* tab : tabs->children()) {
    ps::pin_tab(*tab, LEFT, {x, 0.0f}, TAB_SIZE);
    x += TAB_SIZE.x + GAP;
  }
  if (engine::game_object* line = part(io_view, in_line)) {
    // x has run one gap past the last tab, which the width takes off: five tabs end at x = 540 and
    // get a line of 532, two end at 216 and get 208.
    ns_ui::pin_in_parent(*line, TOP_LEFT, {0.0f, -TAB_SIZE.y - 2.0f}, {x - GAP, 2.0f});
    if (auto* img = line->get_component<engine::image>()) img->set_color(LINE_COLOR);
  }
}

void place_slots(engine::game_object& io_view) {
  if (engine::game_object* grid = part(io_view, "party_list")) {
    ns_ui::pin_in_parent(*grid, TOP_LEFT, {0.0f, -SLOTS_TOP}, {GRID_SIDE, GRID_SIDE});
    grid->add_component<ns_ui::grid_place>()->set_grid(3, ps::SLOT_BOX, GAP);
  }
  if (engine::game_object* jokers = part(io_view, "joker_list")) {
    ns_ui::pin_in_parent(*jokers, TOP_LEFT, {0.0f, -JOKER_TOP}, {JOKER_WIDTH, ps::SLOT_BOX.y});
    jokers->add_component<ns_ui::grid_place>()->set_grid(5, ps::SLOT_BOX, GAP);
  }
  pin(io_view, "btn_joker_help", JOKER_WIDTH + GAP, JOKER_TOP, {VIEW_SIZE.x - JOKER_WIDTH - GAP, ROW_HEIGHT});
}

// The preview at the grid's right; the brief stands over it while a hero is picked.
void place_side(engine::game_object& io_view) {
  if (engine::game_object* preview = part(io_view, "overview")) {
    ns_ui::pin_in_parent(*preview, TOP_LEFT, {SIDE_X, -SLOTS_TOP}, SIDE_SIZE);
    if (engine::game_object* list = part(*preview, "list")) ps::place_preview_list(*list, SIDE_SIZE);
  }
  if (engine::game_object* brief = part(io_view, "hero_brief")) {
    ns_ui::pin_in_parent(*brief, TOP_LEFT, {SIDE_X, -SLOTS_TOP}, SIDE_SIZE);
    ps::place_brief_parts(*brief, SIDE_SIZE);
  }
}

void place_cards(engine::game_object& io_view) {
  engine::game_object* cards = part(io_view, "card_control");
  if (!cards) return;
  const engine::vec2 size{VIEW_SIZE.x, VIEW_SIZE.y - CARDS_TOP};
  ns_ui::pin_in_parent(*cards, TOP_LEFT, {0.0f, -CARDS_TOP}, size);
  pin(*cards, "sort_set", 0.0f, 0.0f, CHOOSER_SIZE);
  pin(*cards, "card", CHOOSER_SIZE.x + GAP, 0.0f, {size.x - CHOOSER_SIZE.x - GAP, size.y});
}

void place_view(engine::game_object& io_root) {
  engine::game_object* view = part(io_root, "party_set");
  if (!view) return;
  ns_popup::place_on_panel(*view, VIEW_X, BODY_TOP, VIEW_SIZE, PANEL);
  for (const char* name : {"layer", "bg", "field"})
    if (engine::game_object* ground = part(*view, name)) ns_ui::stretch_over_parent(*ground);
  if (engine::game_object* layer = part(*view, "layer"))
    if (auto* ground = layer->get_component<engine::image>()) ground->set_color(ps::GROUND_COLOR);
  // Both tab rows take the same spot; party_set_load::refresh_tabs shows at most one of them for a
  // scene.
  place_tabs(*view, "tab_team_normal", "img_line_tab_normal");
  place_tabs(*view, "tab_team_pvp_basic", "img_line_tab_pvp_basic");
  if (engine::game_object* count = part(*view, "txt_count"))
    ns_ui::pin_in_parent(*count, TOP_RIGHT, {0.0f, 0.0f}, {100.0f, TAB_SIZE.y});
  place_slots(*view);
  place_side(*view);
  place_cards(*view);
}

void place_scenes(engine::game_object& io_root) {
  engine::game_object* scenes = part(io_root, "inventory");
  if (!scenes) return;
  ns_popup::place_on_panel(*scenes, EDGE, BODY_TOP, {SCENES_WIDTH, BODY_HEIGHT}, PANEL);
  if (engine::game_object* help = part(*scenes, "btn_help"))
    ns_ui::pin_in_parent(*help, TOP_RIGHT, {0.0f, 0.0f}, {ROW_HEIGHT, ROW_HEIGHT});
  if (engine::game_object* list = part(*scenes, "list")) {
    ns_ui::pin_in_parent(*list, TOP_LEFT, {0.0f, -(ROW_HEIGHT + GAP)}, {SCENES_WIDTH, BODY_HEIGHT - ROW_HEIGHT - GAP});
    list->add_component<ns_ui::grid_place>()->set_grid(1, SCENE_ROW, GAP / 2.0f);
  }
}

// The options one under another, each a check box row.
void place_options(engine::game_object& io_root) {
  engine::game_object* options = part(io_root, "control");
  if (!options) return;
  ns_popup::place_on_panel(*options, OPTIONS_X, BODY_TOP, {OPTION_SIZE.x, BODY_HEIGHT}, PANEL);
  float top = 0.0f;
  // The boxes stack in child order, so the order build_party_load makes them in is the order on
  // screen: tops 0, 48, 96 and 144.
  for (engine::game_object* box : options->children()) {
    templates::place_check_row(*box, OPTION_SIZE);
    ns_ui::pin_in_parent(*box, TOP_LEFT, {0.0f, -top}, OPTION_SIZE);
    top += OPTION_SIZE.y + GAP;
  }
  on_panel(io_root, "btn_load", OPTIONS_X, PANEL.y - EDGE - 56.0f, {OPTION_SIZE.x, 56.0f});
}

}  // namespace

// build_scene_item sizes the row template with this, the same size the scene list's grid gives its
// cells.
engine::vec2 scene_row_size() { return SCENE_ROW; }

void place_party_load(engine::game_object& io_root) {
  if (engine::game_object* panel = part(io_root, ns_popup::PANEL_NAME))
    ns_ui::pin_in_parent(*panel, MIDDLE, {0.0f, 0.0f}, PANEL);
  // Three edges are taken off, at the left, at the right and between line and button: the line is
  // 1050 wide and ends at 1070, the button starts at 1090.
  on_panel(io_root, "txt_help", EDGE, EDGE, {PANEL.x - 3.0f * EDGE - CLOSE_SIZE.x, ROW_HEIGHT});
  on_panel(io_root, "btn_close", PANEL.x - EDGE - CLOSE_SIZE.x, EDGE, CLOSE_SIZE);
  place_scenes(io_root);
  place_view(io_root);
  place_options(io_root);
}

}  // namespace ns_party::load
