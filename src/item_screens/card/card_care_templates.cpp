/*
 * Builds the object trees of the card care popups, of their list cells and of the manage tab, and
 * registers the popups by index and the cells by path. A popup builder makes the panel and close
 * button first, then places named parts at points of that panel and adds the components that drive
 * them. A component whose buttons are made by action is added before those buttons, since action
 * needs its pointer, and the close button is bound once the popup component exists. The tables
 * near the end feed the registration, while build_manage_tab works on a part it is handed.
 */
#include "item_screens/card/card_care_templates.h"

#include <string>

#include "battle/frame/blink.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "goods/goods_slot.h"
#include "hero_screens/screen_nodes.h"
#include "item_screens/card/card_contents.h"
#include "item_screens/card/card_disassemble_popups.h"
#include "item_screens/card/card_equip_state.h"
#include "item_screens/card/card_manage_tab.h"
#include "item_screens/card/card_overview_popups.h"
#include "item_screens/card/card_reinforcement_popup.h"
#include "item_screens/card/card_select.h"
#include "item_screens/card/card_tree.h"
#include "item_screens/card/card_view_template.h"
#include "item_screens/card/count_limit_card.h"
#include "item_screens/card/sort_card.h"
#include "item_screens/equipment/ingredient_widgets.h"
#include "item_screens/equipment/select_disassemble_result.h"
#include "ui/btn_common.h"
#include "ui/btn_goods.h"
#include "ui/btn_labels.h"
#include "ui/count_limit.h"
#include "ui/dropdown_list.h"
#include "ui/grid_place.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/text_common.h"
#include "ui/ui_place.h"

namespace ns_card_ui {
namespace {

using namespace ns_ui::at;
using ns_hero_ui::button_of;
using ns_hero_ui::image_of;
using ns_hero_ui::node;
using ns_hero_ui::text_of;
using tree::bind_click;
using tree::pinned;
using index = ns_popup::popup_enum::index;

// BIG_CARD is the card of the popups and the detail, CELL_CARD that of the grids. The builders
// below work out columns and gaps from these sizes, so a change here moves their neighbours' free
// space too.
constexpr engine::vec2 BIG_CARD{220.0f, 300.0f};
constexpr engine::vec2 CELL_CARD{100.0f, 136.0f};
// A grid cell: the card with a margin round it.
constexpr engine::vec2 CELL_SIZE{CELL_CARD.x + 10.0f, CELL_CARD.y + 10.0f};
constexpr engine::vec2 EQUIP_STATE_ROW{420.0f, 40.0f};
constexpr engine::vec2 BUTTON{130.0f, 34.0f};
constexpr engine::vec2 SLOT_CELL{60.0f, 48.0f};
constexpr engine::vec2 DISASSEMBLE_CELL{70.0f, 48.0f};
constexpr engine::vec2 COUNTER_SIZE{150.0f, 32.0f};
// These two paths are used twice: ITEMS registers a builder under them, and build_reinforcement
// hands them to its ingredient list, which makes its pieces by path.
constexpr std::string_view PLUS_TEMPLATE = "prefab/ui/card/plus";
constexpr std::string_view REINFORCEMENT_SLOT_TEMPLATE = "prefab/ui/card/reinforcement_slot";

// Every part below stands at a point of its panel (ns_popup::pin_on_panel):
// the popup's panel for a part of the root, its own rectangle for a part of
// a part that is a panel of its own (the detail, the touched card), so no
// part is pinned to the screen's edges.

// A new part of in_size at the panel's point.
engine::game_object* part_on_panel(engine::game_object& in_parent, const char* in_name, engine::vec2 in_panel,
                                   engine::vec2 in_anchor, engine::vec2 in_offset, engine::vec2 in_size) {
  // in_panel has to be the real size of in_parent's panel, because the point is worked out from
  // it. A popup with its own panel size therefore passes that same size to root_with_close and to
  // its parts.
  engine::game_object* obj = tree::child(in_parent, in_name);
  ns_popup::pin_on_panel(*obj, in_anchor, in_offset, in_size, in_panel);
  return obj;
}

overview::contents_abstract* big_card(engine::game_object& in_parent, const char* in_name, bool in_is_owned,
                                      engine::vec2 in_panel, engine::vec2 in_anchor, engine::vec2 in_offset) {
  engine::game_object* obj = part_on_panel(in_parent, in_name, in_panel, in_anchor, in_offset, BIG_CARD);
  // The view is built to the same size as the part that holds it. in_is_owned is true where the
  // popup deals with a held card and false for the plain overviews.
  return overview::build_card_view(*obj, BIG_CARD, {.is_owned = in_is_owned, .use_click = true, .use_toggle = false});
}

engine::text* text_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_panel, engine::vec2 in_anchor,
                      engine::vec2 in_offset, engine::vec2 in_size) {
  // The text starts at the box's upper left corner whatever the anchor is, so a line pinned to the
  // middle or bottom still reads from the left of its box.
  engine::text* txt = text_of(in_parent, in_name);
  ns_popup::pin_on_panel(*txt->owner(), in_anchor, in_offset, in_size, in_panel);
  txt->set_alignment(engine::text_anchor::upper_left);
  return txt;
}

// A button at the panel's point, calling the handler: captioned with the
// key, or without one written by its popup (a price, a count).
template <class C>
engine::game_object* action(engine::game_object& in_parent, const char* in_name, const char* in_key, engine::vec2 in_panel,
                            engine::vec2 in_anchor, engine::vec2 in_offset, C* in_self, void (C::*in_method)(),
                            engine::vec2 in_size = BUTTON) {
  // The first character is read, so the key must not be null. An empty key picks the label button,
  // whose words come later from the popup.
  engine::game_object* btn = *in_key != '\0' ? ns_popup::build_captioned_button(in_parent, in_name, in_key)
                                             : ns_popup::build_label_button(in_parent, in_name);
  ns_popup::pin_on_panel(*btn, in_anchor, in_offset, in_size, in_panel);
  // The handler is bound to in_self for the life of the button, so the component has to exist
  // already. This is why builders add it before they call action.
  bind_click(btn, in_self, in_method);
  return btn;
}

// Gives a built button the btn_common component, through which its owner can change the label
// later. The button must have a txt child with a text on it, as those made by action have.
btn_common* common(engine::game_object* in_btn) {
  auto* made = in_btn->add_component<btn_common>();
  engine::text* label = in_btn->find_child("txt")->get_component<engine::text>();
  made->set_txt(label);
  // The button writes its label when it wakes: the caption it was built with stays.
  made->set_text(label->get_text());
  return made;
}

btn_type2* goods_button(engine::game_object* in_btn) { return ns_ui::make_goods_button<btn_type2>(*in_btn); }

// The veil, the panel of in_panel's size and the close button in its top right corner.
engine::game_object* root_with_close(engine::game_object& in_root, engine::vec2 in_panel = ns_popup::PANEL_SIZE) {
  constexpr engine::vec2 CLOSE{40.0f, 34.0f};
  ns_popup::build_popup_root(in_root);
  // The panel is brought to in_panel's size before the close button is placed, so that the
  // button's corner is the corner of the resized panel.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, in_panel);
  engine::game_object* close = button_of(in_root, "btn_close");
  ns_popup::pin_on_panel(*close, TOP_RIGHT, {-10.0f, -10.0f}, CLOSE, in_panel);
  // The button is returned unbound, because its popup component is not on the root yet. The
  // builders bind it after adding that component.
  return close;
}

template <class P>
void bind_close(engine::game_object* in_close, P* in_popup) {
  // The cast gives the object the same class as the handler, so one binding serves the popup
  // classes that use the common close.
  bind_click(in_close, static_cast<ns_popup::popup*>(in_popup), &ns_popup::popup::onCloseClick);
}

// --- the MANAGE tab's cells ---

void build_manage_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(CELL_SIZE);
  engine::game_object* contents = pinned(in_root, "contents", MIDDLE, {0.0f, 0.0f}, CELL_CARD);
  // The card answers taps and shows its equip state. It is 100 by 136 in a cell of 110 by 146, so
  // neighbouring cards keep 10 between them even when their cells touch.
  overview::build_card_view(*contents, CELL_CARD, {.use_click = true, .use_equip = true});
  engine::game_object* dark = pinned(in_root, "img_dark", MIDDLE, {0.0f, 0.0f}, CELL_CARD);
  dark->add_component<engine::image>()->set_color({0.0f, 0.0f, 0.0f, 0.4f});
  // The veil covers the whole card, so it must not catch touches: otherwise the card under it
  // would no longer get its click.
  dark->get_component<engine::image>()->set_raycast_target(false);
  // The chosen mark frames the card, so it hides none of what the card shows.
  ns_ui::make_selection_frame(*pinned(in_root, "img_check", MIDDLE, {0.0f, 0.0f}, CELL_CARD)->add_component<engine::image>());
  engine::game_object* fresh = pinned(in_root, "symbol_new", TOP_LEFT, {0.0f, 0.0f}, {16.0f, 16.0f});
  ns_ui::make_badge(*fresh->add_component<engine::image>());
  // The cell's component goes on last, when the card, veil, mark and badge it works with are all
  // in place.
  in_root.add_component<manage::manage::inventory::item>();
}

// Held cards over slots in the counter's box, left of the plus button that offers more.
void build_counter(engine::game_object& io_obj) {
  constexpr engine::vec2 PLUS_SIZE{30.0f, 30.0f};
  io_obj.set_active(false);  // the counter is handed over before it wakes
  auto* counter = io_obj.add_component<count_limit>();
  engine::text* count = text_of(io_obj, "txt_count");
  // The text gets what the plus button leaves: 150 - 30 - 4 is 116 wide, with a gap of 4 between
  // the two.
  ns_ui::pin_in_parent(*count->owner(), LEFT, {0.0f, 0.0f}, {COUNTER_SIZE.x - PLUS_SIZE.x - 4.0f, COUNTER_SIZE.y});
  ns_ui::make_decoration(*count->owner());
  counter->set_txt(count);
  engine::game_object* plus = button_of(io_obj, "btn_plus");
  ns_ui::pin_in_parent(*plus, RIGHT, {0.0f, 0.0f}, PLUS_SIZE);
  plus->find_child("txt")->get_component<engine::text>()->set_text("+");
  counter->set_btn_plus(plus->get_component<engine::button>());
  // count_limit_card gets the counter only after its text and plus button are set, and the object
  // wakes after that. Waking it earlier would start both components on empty references.
  io_obj.add_component<count_limit_card>()->set_count_limit(counter);
  io_obj.set_active(true);
}

}  // namespace

// Puts the card sort chooser in the top right corner of io_parent, 180 by 32. The caller has to
// keep that strip free: build_manage_tab starts its list 40 below the top.
void build_sort_list(engine::game_object& io_parent) {
  engine::game_object* obj = pinned(io_parent, "sort_list", TOP_RIGHT, {0.0f, 0.0f}, {180.0f, 32.0f});
  // The chooser is given its drop-down before it wakes and fills the options.
  obj->set_active(false);
  obj->add_component<sort_card>()->set_dropdown(ns_ui::make_tappable_dropdown(*obj));
  obj->set_active(true);
}

namespace {

// Builds the manage tab's right side: the held card at the top and six actions in three rows at
// the bottom. Card and buttons share the height without scrolling. The card ends 310 below the top
// and the rows reach 124 above the bottom, so a part lower than 434 would make them overlap.
void build_detail(engine::game_object& io_part, engine::vec2 in_size) {
  engine::game_object* panel = pinned(io_part, "detail", TOP_RIGHT, {0.0f, 0.0f}, in_size);
  engine::game_object* body = pinned(*panel, "obj_contents", MIDDLE, {0.0f, 0.0f}, in_size);
  big_card(*body, "card", true, in_size, TOP, {0.0f, -10.0f});
  // Added before the buttons, because the rows below bind their handlers to this object.
  auto* detail = panel->add_component<manage::manage::detail::detail>();
  using D = manage::manage::detail::detail;
  struct row {
    const char* name;
    const char* label;
    void (D::*handler)();
  };
  constexpr row ROWS[] = {
      {"btn_reinforcement", "REINFORCEMENT", &D::onReinforcementClick},
      {"btn_disassemble", "DISASSEMBLE", &D::onDisassembleClick},
      {"btn_lock", "LOCK", &D::onLockToggleClick},
      {"btn_select_disassemble", "SELECT_DISASSEMBLE", &D::onSelectDisassembleClick},
      {"btn_deploy", "DEPLOY2", &D::onDeployClick},
      {"btn_equip_state", "EQUIP_STATE", &D::onEquipStateClick},
  };
  // Two columns over the detail's width: the longest caption ("Disassemble
  // several") keeps to one line, down to the smallest window.
  const engine::vec2 button{(in_size.x - 2.0f * 10.0f - 8.0f) / 2.0f, BUTTON.y};
  int i = 0;
  for (const row& r : ROWS) {
    // Even entries go to the left column and odd ones to the right, and rows are counted upwards
    // from the bottom. With a width of 403.2 a button is 187.6 wide: entry 0 stands at (10, 10),
    // entry 1 at (205.6, 10) and entry 4 at (10, 90). The right column then ends 10 before the
    // edge, like the left one begins.
    const engine::vec2 at{(i % 2) * (button.x + 8.0f) + 10.0f, (i / 2) * (button.y + 6.0f) + 10.0f};
    engine::game_object* btn = action(*body, r.name, r.label, in_size, BOTTOM_LEFT, at, detail, r.handler, button);
    // Entries 2 and 4 are btn_lock and btn_deploy, which get a label that can be changed later.
    // The choice goes by position, so moving a row in ROWS means changing these numbers.
    if (i == 2 || i == 4) common(btn);
    ++i;
  }
}

// --- popups ---

constexpr engine::vec2 HELP_LINE{600.0f, 24.0f};

// The card in the panel's middle over the help line along its bottom,
// which tells where the abilities shown come from.
void card_over_help(engine::game_object& in_root) {
  // The card is built as not owned, and it is raised by 20 to leave room for the help line under
  // it. Both overview popups that use this share the node names contents and txt_help.
  big_card(in_root, "contents", false, ns_popup::PANEL_SIZE, MIDDLE, {0.0f, 20.0f});
  text_at(in_root, "txt_help", ns_popup::PANEL_SIZE, BOTTOM, {0.0f, 20.0f}, HELP_LINE)
      ->owner()
      ->add_component<text_common>()
      ->set_str_lang("CARD_ABILITY_HELP");
}

void build_overview(engine::game_object& in_root) {
  engine::game_object* close = root_with_close(in_root);
  card_over_help(in_root);
  // The popup goes on once the card and help stand, and the close button made at the start is
  // bound to it in the same step.
  bind_close(close, in_root.add_component<overview::card_overview>());
}

// An arrow inside the panel's left or right edge, beside the card.
void build_arrow(engine::game_object& in_root, const char* in_name, engine::vec2 in_anchor) {
  constexpr engine::vec2 ARROW{60.0f, 60.0f};
  // The anchor alone decides the side: an x below 0.5 is the left edge, so the arrow moves 40 to
  // the right and points left. On the right edge the offset is -40 and the arrow points right.
  const engine::vec2 inset{in_anchor.x < 0.5f ? 40.0f : -40.0f, 0.0f};
  engine::game_object* obj = part_on_panel(in_root, in_name, ns_popup::PANEL_SIZE, in_anchor, inset, ARROW);
  ns_ui::make_arrow(*obj->add_component<engine::image>(),
                    in_anchor.x < 0.5f ? ns_ui::arrow::LEFT : ns_ui::arrow::RIGHT);
  obj->add_component<engine::button>();
  // The arrow's label is a text_mesh, unlike the engine::text on the other buttons here, and it is
  // given to btn_arrow without any words.
  auto* mesh = tree::child(*obj, "txt")->add_component<engine::text_mesh>();
  obj->add_component<btn_arrow>()->set_txt(mesh);
}

void build_overview_list(engine::game_object& in_root) {
  engine::game_object* close = root_with_close(in_root);
  card_over_help(in_root);
  build_arrow(in_root, "btn_arrow_left", LEFT);
  build_arrow(in_root, "btn_arrow_right", RIGHT);
  auto* popup = in_root.add_component<overview::card_overview_list>();
  bind_close(close, popup);
  // The arrows were made before the popup existed, so they are bound here by name. Both names have
  // to stay the same as in the build_arrow calls.
  bind_click(in_root.find_child("btn_arrow_left"), popup, &overview::card_overview_list::onLeftClick);
  bind_click(in_root.find_child("btn_arrow_right"), popup, &overview::card_overview_list::onRightClick);
}

// The card at the panel's left, the actions in a column inside its right
// edge, the pick buttons side by side along its bottom.
void build_overview_have(engine::game_object& in_root) {
  constexpr engine::vec2 PANEL = ns_popup::PANEL_SIZE;
  constexpr float COLUMN_X = -40.0f;
  constexpr float ROW_STEP = BUTTON.y + 8.0f;
  engine::game_object* close = root_with_close(in_root);
  big_card(in_root, "contents", true, PANEL, LEFT, {40.0f, 0.0f});
  ns_scene_ingame::build_bright(in_root);
  // The popup goes on before the action buttons, each of which binds a handler of this object.
  auto* popup = in_root.add_component<overview::card_overview_have>();
  using H = overview::card_overview_have;
  bind_click(close, popup, &H::onCloseClick);
  // Six rows are centred on the panel's middle, 42 apart (a button of 34 and a gap of 8). Row 0
  // stands at 105, row 2 at 21 and row 5 at -105. The 2.5 is half of the last row's number, so a
  // seventh row would need 3.
  const auto row = [&](int in_row) { return engine::vec2{COLUMN_X, (2.5f - static_cast<float>(in_row)) * ROW_STEP}; };
  common(action(in_root, "btn_lock", "LOCK", PANEL, RIGHT, row(0), popup, &H::onLockToggleClick));
  action(in_root, "btn_reinforcement", "REINFORCEMENT", PANEL, RIGHT, row(1), popup, &H::onReinforcementClick);
  action(in_root, "btn_disassemble", "DISASSEMBLE", PANEL, RIGHT, row(2), popup, &H::onDisassembleClick);
  action(in_root, "btn_select_disassemble", "SELECT_DISASSEMBLE", PANEL, RIGHT, row(3), popup,
         &H::onSelectDisassembleClick);
  action(in_root, "btn_equip_state", "EQUIP_STATE", PANEL, RIGHT, row(4), popup, &H::onEquipStateClick);
  action(in_root, "btn_deploy", "DEPLOY2", PANEL, RIGHT, row(5), popup, &H::onDeployClick);
  // Both pick buttons call the same handler and are made without a caption. They are 130 wide with
  // centres 160 apart, which leaves 30 between them. This one gets the goods button's parts, the
  // other a plain changeable label.
  goods_button(action(in_root, "btn_pick", "", PANEL, BOTTOM, {-80.0f, 20.0f}, popup, &H::onPickClick));
  common(action(in_root, "btn_pick_again", "", PANEL, BOTTOM, {80.0f, 20.0f}, popup, &H::onPickClick));
}

void build_reinforcement_slot(engine::game_object& in_root) {
  // SLOT_CELL is also the cell size given to the ingredient row in build_reinforcement. The two
  // have to agree, or the slots would not fill their places in the grid.
  ns_equipment::manage::manage::detail::ingredient::build_slot_parts(in_root, SLOT_CELL);
  in_root.add_component<ns_goods::slot>();
}

void build_disassemble_slot(engine::game_object& in_root) {
  // Wider than the reinforcement slot, 70 against 60, and driven by slot2 instead of slot.
  // build_disassemble lays its row out with the same cell size.
  ns_equipment::manage::manage::detail::ingredient::build_slot_parts(in_root, DISASSEMBLE_CELL);
  in_root.add_component<ns_goods::slot2>();
}

void build_plus(engine::game_object& in_root) {
  // As tall as a reinforcement slot but only 24 wide, since it stands between slots as a sign.
  in_root.add_component<engine::rect_transform>()->set_size_delta({24.0f, 48.0f});
  in_root.add_component<engine::text>()->set_text("+");
}

// A row of equal cells filled from its left, laid again whenever its items change.
engine::game_object* row_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_panel,
                            engine::vec2 in_anchor, engine::vec2 in_offset, engine::vec2 in_size, engine::vec2 in_cell) {
  constexpr float GAP = 6.0f;
  engine::game_object* row = part_on_panel(in_parent, in_name, in_panel, in_anchor, in_offset, in_size);
  // n cells need n widths and n - 1 gaps, so one gap is added to the row before dividing. A row of
  // 440 with cells of 60 gives 446 / 66, cut to 6 columns, and a row of 420 with cells of 70 gives
  // 5. A row narrower than one cell would give 0.
  const int columns = static_cast<int>((in_size.x + GAP) / (in_cell.x + GAP));
  row->add_component<ns_ui::grid_place>()->set_grid(columns, in_cell, GAP);
  return row;
}

// The card at the panel's left, its detail at the right, the close help along the bottom.
void build_reinforcement(engine::game_object& in_root) {
  // In the panel of 760 the card takes 30 to 250 and the detail 300 to 740. The detail is 400 high
  // in 500, so 50 stay free under it, and the help line, which ends 32 above the panel's bottom,
  // does not touch it.
  constexpr engine::vec2 PANEL{760.0f, 500.0f};
  constexpr engine::vec2 DETAIL{440.0f, 400.0f};
  constexpr engine::vec2 HELP{400.0f, 24.0f};
  engine::game_object* close = root_with_close(in_root, PANEL);
  big_card(in_root, "contents", true, PANEL, LEFT, {30.0f, 0.0f});
  engine::game_object* panel = part_on_panel(in_root, "detail", PANEL, RIGHT, {-20.0f, 0.0f}, DETAIL);
  // The lines are stacked by hand from the detail's top: name to 30, level from 34 to 58, ability
  // from 62 to 182, then the maximum line, the ingredients and the chance, which ends at 300. The
  // button takes the last 34 of the 400, so 66 are left for a taller line.
  text_at(*panel, "txt_name", DETAIL, TOP_LEFT, {0.0f, 0.0f}, {440.0f, 30.0f});
  text_at(*panel, "txt_lv", DETAIL, TOP_LEFT, {0.0f, -34.0f}, {440.0f, 24.0f});
  text_at(*panel, "txt_ability", DETAIL, TOP_LEFT, {0.0f, -62.0f}, {440.0f, 120.0f});
  // This line gets its word here, while the other texts of the popup are made empty.
  text_at(*panel, "txt_max_lv", DETAIL, TOP_LEFT, {0.0f, -190.0f}, {440.0f, 24.0f})->set_text("MAX");
  engine::game_object* row = row_at(*panel, "ingredient_list", DETAIL, TOP_LEFT, {0.0f, -220.0f}, {440.0f, 50.0f}, SLOT_CELL);
  // The list class comes from the equipment screens. The card's own slot and plus templates are
  // set on it, so the pieces it makes are the ones registered in this table of cells.
  auto* ingredients = row->add_component<ns_equipment::manage::manage::detail::reinforcement::ingredient_list>();
  ingredients->slot_template = std::string(REINFORCEMENT_SLOT_TEMPLATE);
  ingredients->plus_template = std::string(PLUS_TEMPLATE);
  text_at(*panel, "txt_prob", DETAIL, TOP_LEFT, {0.0f, -276.0f}, {440.0f, 24.0f});
  auto* detail = panel->add_component<reinforcement::detail>();
  // The button belongs to the detail and not to the popup: the handler is the detail component's,
  // so that component is added first. The empty key leaves the caption unwritten.
  goods_button(action(*panel, "btn_reinforcement", "", DETAIL, BOTTOM, {0.0f, 0.0f}, detail,
                      &reinforcement::detail::onReinforcementClick));
  text_at(in_root, "txt_close_help", PANEL, BOTTOM, {0.0f, 8.0f}, HELP);
  bind_close(close, in_root.add_component<reinforcement::card_reinforcement>());
}

// The card at the panel's left; its name, what it gives back, the help and
// the button in a column at its right.
void build_disassemble(engine::game_object& in_root) {
  constexpr engine::vec2 PANEL = ns_popup::PANEL_SIZE;
  constexpr float COLUMN_X = 290.0f;
  constexpr engine::vec2 LINE{420.0f, 30.0f};
  constexpr engine::vec2 ROW{420.0f, 50.0f};
  constexpr engine::vec2 HELP{420.0f, 60.0f};
  // Takes the distance below the panel's top as a positive number and turns it into the negative
  // offset a top anchor needs: 60 becomes (290, -60). The column starts 40 right of the card,
  // which ends at 250.
  const auto in_column = [&](float in_top) { return engine::vec2{COLUMN_X, -in_top}; };
  engine::game_object* close = root_with_close(in_root);
  big_card(in_root, "contents", true, PANEL, LEFT, {30.0f, 0.0f});
  text_at(in_root, "txt_name", PANEL, TOP_LEFT, in_column(60.0f), LINE);
  text_at(in_root, "txt_ingredient_title", PANEL, TOP_LEFT, in_column(110.0f), LINE);
  row_at(in_root, "ingredient", PANEL, TOP_LEFT, in_column(146.0f), ROW, DISASSEMBLE_CELL)
      ->add_component<disassemble::card_ingredient_group>();
  text_at(in_root, "txt_help", PANEL, TOP_LEFT, in_column(210.0f), HELP);
  auto* popup = in_root.add_component<disassemble::card_disassemble>();
  bind_close(close, popup);
  using D = disassemble::card_disassemble;
  // Centres the button under the column: 290 + (420 - 130) / 2 is 435. Both buttons below use this
  // point, so one covers the other while both are active.
  const engine::vec2 button{COLUMN_X + (LINE.x - BUTTON.x) / 2.0f, 30.0f};
  common(action(in_root, "btn_disassemble", "DISASSEMBLE", PANEL, BOTTOM_LEFT, button, popup, &D::onDisassembleClick));
  common(action(in_root, "btn_confirm", "CONFIRM", PANEL, BOTTOM_LEFT, button, popup, &D::onConfirmClick));
}

void build_inven_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(CELL_SIZE);
  engine::game_object* card = pinned(in_root, "card", MIDDLE, {0.0f, 0.0f}, CELL_CARD);
  // Taps are the only extra the card view is asked for here; unlike the manage cell, it is built
  // without the equip state.
  overview::build_card_view(*card, CELL_CARD, {.use_click = true});
  auto* dark = pinned(in_root, "img_dark", MIDDLE, {0.0f, 0.0f}, CELL_CARD)->add_component<engine::image>();
  dark->set_color({0, 0, 0, 0.4f});
  // As in the manage cell, the tap has to pass through the veil to the card.
  dark->set_raycast_target(false);
  ns_ui::make_selection_frame(*pinned(in_root, "img_select", MIDDLE, {0.0f, 0.0f}, CELL_CARD)->add_component<engine::image>());
  in_root.add_component<select::inven::item>();
}

// The title and help along the panel's top, the filter under them, the
// grid at the left with the card touched last at its right, below the
// filter's row, the result over the buttons along the bottom.
void build_select_disassemble(engine::game_object& in_root) {
  // Down the panel of 600 the filter takes 90 to 130, the grid 140 to 440 and the result 450 to
  // 540, with the buttons under it. Across its 800 the grid takes 20 to 580 and the touched card
  // 600 to 780. The gaps are 10 to 20, so a larger part here needs a larger panel.
  constexpr engine::vec2 PANEL{800.0f, 600.0f};
  constexpr engine::vec2 FILTER{640.0f, 40.0f};
  constexpr engine::vec2 INVEN{560.0f, 300.0f};
  constexpr engine::vec2 TOUCHED{180.0f, 260.0f};
  constexpr float BELOW_FILTER = -140.0f;
  engine::game_object* close = root_with_close(in_root, PANEL);
  text_at(in_root, "txt_title", PANEL, TOP, {0.0f, -12.0f}, {400.0f, 30.0f});
  text_at(in_root, "txt_help", PANEL, TOP, {0.0f, -44.0f}, {700.0f, 40.0f});
  engine::game_object* filter = part_on_panel(in_root, "select", PANEL, TOP_LEFT, {20.0f, -90.0f}, FILTER);
  // Built from the inside out: the row of choices, then the type filter on its parent, then the
  // group on the filter. Each component finds its children already made.
  engine::game_object* types = part_on_panel(*filter, "select_type", FILTER, MIDDLE, {0.0f, 0.0f}, FILTER);
  row_at(*types, "contents", FILTER, MIDDLE, {0.0f, 0.0f}, FILTER, select::ITEM_SIZE);
  types->add_component<select::card_select_type>();
  filter->add_component<select::card_select_group>();
  engine::game_object* inven = part_on_panel(in_root, "inven", PANEL, TOP_LEFT, {20.0f, BELOW_FILTER}, INVEN);
  text_at(*inven, "txt_count", INVEN, TOP_LEFT, {0.0f, 0.0f}, {300.0f, 24.0f});
  // The list starts under the count line, which is 24 high, and ends at 298 of the part's 300.
  engine::game_object* list = part_on_panel(*inven, "list", INVEN, TOP_LEFT, {0.0f, -28.0f}, {560.0f, 270.0f});
  ns_ui::make_ground(*list->add_component<engine::image>());
  auto* cells = list->add_component<select::inven::list>();
  cells->templates = {std::string(select::inven::list::ITEM_TEMPLATE)};
  inven->add_component<select::inven::card_select_inven>();
  engine::game_object* touched = part_on_panel(in_root, "overview", PANEL, TOP_RIGHT, {-20.0f, BELOW_FILTER}, TOUCHED);
  // The size is given twice, once for the part and once for the view in it, and both have to
  // change together. The card is smaller than BIG_CARD because the touched panel is only 180 wide,
  // and it ends 10 above the name.
  overview::build_card_view(*part_on_panel(*touched, "card", TOUCHED, TOP, {0.0f, 0.0f}, {140.0f, 190.0f}),
                            {140.0f, 190.0f}, {.use_click = true});
  text_at(*touched, "txt_name", TOUCHED, BOTTOM, {0.0f, 36.0f}, {180.0f, 24.0f});
  auto* panel = touched->add_component<select::card_select_overview>();
  action(*touched, "btn_help", "INFO", TOUCHED, BOTTOM, {0.0f, 0.0f}, panel, &select::card_select_overview::onPicClick);
  engine::game_object* result = part_on_panel(in_root, "result", PANEL, BOTTOM_RIGHT, {-20.0f, 60.0f}, {300.0f, 90.0f});
  // The result area is filled by a builder that the equipment screens' links hold. If none is set,
  // the area stays an empty rectangle and the rest of the popup is built as usual.
  if (const auto& build = ns_equipment::select_disassemble::select_disassemble_links::instance().build_result)
    build(*result);
  auto* popup = in_root.add_component<select_disassemble::card_select_disassemble>();
  bind_close(close, popup);
  using M = select_disassemble::card_select_disassemble;
  // The two choice buttons start at 20 and 160, which leaves 10 between them at a width of 130.
  // The buttons of this row end 54 above the bottom, just under the result at 60.
  action(in_root, "btn_select_all", "SELECT_ALL", PANEL, BOTTOM_LEFT, {20.0f, 20.0f}, popup, &M::onSelectAllClick);
  action(in_root, "btn_select_none", "SELECT_NONE", PANEL, BOTTOM_LEFT, {160.0f, 20.0f}, popup, &M::onSelectNoneClick);
  action(in_root, "btn_disassemble", "DISASSEMBLE", PANEL, BOTTOM_RIGHT, {-20.0f, 20.0f}, popup, &M::onDisassembleClick);
}

void build_equip_state_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(EQUIP_STATE_ROW);
  text_at(in_root, "txt_scene", EQUIP_STATE_ROW, LEFT, {10.0f, 0.0f}, {260.0f, 30.0f});
  // Both buttons are pinned to the same place at the row's right end, where the one that is active
  // shows. They take 290 to 410 of the row's 420, clear of the scene's text, which ends at 270.
  for (const char* name : {"btn_unequip", "btn_equip"}) {
    ns_ui::pin_in_parent(*button_of(in_root, name), RIGHT, {-10.0f, 0.0f}, {120.0f, 32.0f});
  }
  in_root.add_component<equip_state::item>();
}

// The card at the panel's left, its name over the scenes' rows at the right, the take-off-all button under them.
void build_equip_state(engine::game_object& in_root) {
  constexpr engine::vec2 PANEL = ns_popup::PANEL_SIZE;
  constexpr engine::vec2 NAME{400.0f, 30.0f};
  constexpr engine::vec2 LIST_SIZE{440.0f, 300.0f};
  engine::game_object* close = root_with_close(in_root);
  big_card(in_root, "contents", true, PANEL, LEFT, {30.0f, 0.0f});
  text_at(in_root, "txt_name", PANEL, TOP_RIGHT, {-40.0f, -20.0f}, NAME);
  // The list is 440 wide for rows of 420, so a row fits with 20 to spare.
  engine::game_object* list = part_on_panel(in_root, "list", PANEL, RIGHT, {-20.0f, 0.0f}, LIST_SIZE);
  ns_ui::make_ground(*list->add_component<engine::image>());
  auto* rows = list->add_component<equip_state::list>();
  rows->templates = {std::string(equip_state::list::ITEM_TEMPLATE)};
  auto* popup = in_root.add_component<equip_state::card_equip_state>();
  bind_close(close, popup);
  // This action belongs to the popup and covers the whole card, while the buttons for a single
  // scene are in the rows.
  action(in_root, "btn_unequip_all", "UNEQUIP_ALL", PANEL, BOTTOM_RIGHT, {-20.0f, 20.0f}, popup,
         &equip_state::card_equip_state::onUnequipAllClick);
}

// Ties a popup's index to the function that builds its root. register_card_care_templates hands
// over the whole table, so a new popup needs a row here and nothing more in that function.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::CARD_OVERVIEW, build_overview},
    {index::CARD_OVERVIEW_LIST, build_overview_list},
    {index::CARD_OVERVIEW_HAVE, build_overview_have},
    {index::CARD_REINFORCEMENT, build_reinforcement},
    {index::CARD_DISASSEMBLE, build_disassemble},
    {index::CARD_SELECT_DISASSEMBLE, build_select_disassemble},
    {index::CARD_EQUIP_STATE, build_equip_state},
};

// The path is a view and owns no text, so it has to point to a string that outlives the table, as
// the constants used below do.
struct item_row {
  std::string_view path;
  void (*build)(engine::game_object& in_root);
};

// A path here must be the one its list or group asks for, or no cell can be made. The lists take
// theirs from the same constants, which keeps the two sides equal.
constexpr item_row ITEMS[] = {
    {manage::manage::inventory::list::ITEM_TEMPLATE, build_manage_item},
    {REINFORCEMENT_SLOT_TEMPLATE, build_reinforcement_slot},
    {PLUS_TEMPLATE, build_plus},
    {disassemble::card_ingredient_group::SLOT_TEMPLATE, build_disassemble_slot},
    {select::inven::list::ITEM_TEMPLATE, build_inven_item},
    {equip_state::list::ITEM_TEMPLATE, build_equip_state_item},
};

}  // namespace

void build_manage_tab(engine::game_object& io_part) {
  const auto* rect = io_part.get_component<engine::rect_transform>();
  // A part without a rect_transform is laid out as 1120 by 570. At that width the grid gets 62
  // percent, 694.4, and the detail 36 percent, 403.2, which leaves 22.4 between them.
  const engine::vec2 size = rect ? rect->size_delta() : engine::vec2{1120.0f, 570.0f};
  const engine::vec2 grid{size.x * 0.62f, size.y};
  engine::game_object* inventory = pinned(io_part, "inventroy", TOP_LEFT, {0.0f, 0.0f}, grid);
  build_sort_list(*inventory);
  // The top 40 of the grid's side are kept for two things 32 high: the card counter at the left
  // and the sort chooser at the right. The list gets the rest of the height.
  const engine::vec2 view{grid.x, grid.y - 40.0f};
  engine::game_object* list = pinned(*inventory, "list", TOP_LEFT, {0.0f, -40.0f}, view);
  ns_ui::make_ground(*list->add_component<engine::image>());
  auto* cells = list->add_component<manage::manage::inventory::list>();
  cells->templates = {std::string(manage::manage::inventory::list::ITEM_TEMPLATE)};
  inventory->add_component<manage::manage::inventory::inventory>();
  // The counter lies over the grid's free strip but is a child of the tab itself, not of the
  // inventory.
  build_counter(*pinned(io_part, "count_limit", TOP_LEFT, {0.0f, 0.0f}, COUNTER_SIZE));
  build_detail(io_part, {size.x * 0.36f, size.y});
  // The tab's own component goes on last, when the inventory, counter and detail are complete.
  io_part.add_component<manage::manage::manage>();
}

int register_card_care_templates() {
  int made = ns_popup::register_popup_builders(BUILDERS) + select::register_card_select_templates();
  for (const item_row& row : ITEMS)
    if (!engine::has_template(row.path)) made += engine::register_template(row.path, row.build);
  return made;
}

}  // namespace ns_card_ui
