/*
 * Builds the object trees for the save-slot popup, the manage popup and the rows their lists
 * create, and registers each builder under a template path or popup index. The size constants
 * depend on one another so that the blocks fill a fixed area without overlapping. Each builder
 * creates the children first and adds the component that works on them last. RULE_LISTS ties
 * together the part name, the row template and the list type of five actions, and is used both to
 * build the detail and to register the row templates. Child names matter, because components and
 * tests find objects by them.
 */
#include "abilities/tactics_popup_templates.h"

#include <utility>

#include "abilities/tactics_lists.h"
#include "abilities/tactics_manage.h"
#include "abilities/tactics_save_popup.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "ui/dropdown_list.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_tactics {

namespace {

using index = ns_popup::popup_enum::index;
using namespace ns_ui::at;

// The common spacing; many sizes and offsets below are derived from it, so a change moves both
// popups' contents.
constexpr float GAP = 8.0f;
constexpr float TEXT_HEIGHT = 32.0f;

// --- the save-slot popup -----------------------------------------------------------

constexpr engine::vec2 SLOT_SIZE{120.0f, 120.0f};
// Equal to five slots across and three down at 120 by 120, with nothing between them.
constexpr engine::vec2 GRID_SIZE{600.0f, 360.0f};
// Centered in this panel, the grid leaves (500 - 360) / 2 = 70 above and below. The title needs 16
// + 32 = 48 of that and the button 16 + 40 = 56, so a taller grid would soon run into the button.
constexpr engine::vec2 SAVE_PANEL{640.0f, 500.0f};
constexpr engine::vec2 BUTTON_SIZE{160.0f, 40.0f};

// The chosen slot's mark: a light bar across its top, clear of the number.
constexpr engine::color SELECT_MARK_COLOR{1.0f, 0.78f, 0.2f, 1.0f};

// A slot: its face takes the tap; the mark above its caption marks the chosen one.
void build_slot_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(SLOT_SIZE);
  engine::game_object* btn = ns_ui::add_part(in_root, "btn");
  ns_ui::stretch_over_parent(*btn);
  ns_popup::build_button_face(*btn);
  btn->add_component<engine::button>();
  engine::game_object* caption = ns_popup::build_text(*btn, "Text");
  ns_ui::stretch_over_parent(*caption);
  ns_ui::make_decoration(*caption);
  // The bar is 120 - 16 = 104 wide, which leaves a gap at each side of the slot.
  engine::game_object* arrow = ns_ui::add_pinned(in_root, "img_arrow", TOP, {0.0f, -GAP}, {SLOT_SIZE.x - 2.0f * GAP, 12.0f});
  arrow->add_component<engine::image>()->set_color(SELECT_MARK_COLOR);
  ns_ui::make_decoration(*arrow);
  // Added after the button, caption and mark, so they exist by the time the component looks for
  // them.
  in_root.add_component<save::slot_item>();
}

void build_tactics_save(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // The panel is created by build_popup_root, so that call must come first: the result of
  // find_child is dereferenced without a check. The contents get the same rectangle as the panel
  // but are a separate object on top of it.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, SAVE_PANEL);
  engine::game_object* contents = ns_ui::add_pinned(in_root, "contents", MIDDLE, {0.0f, 0.0f}, SAVE_PANEL);
  ns_popup::build_pinned_text(*contents, "txt_title", TOP, {0.0f, -2.0f * GAP}, {GRID_SIZE.x, TEXT_HEIGHT});
  ns_ui::pin_in_parent(*ns_popup::build_button(*contents, "btn_accept"), BOTTOM, {0.0f, 2.0f * GAP}, BUTTON_SIZE);
  engine::game_object* slot = ns_ui::add_pinned(*contents, "slot", MIDDLE, {0.0f, 0.0f}, GRID_SIZE);
  engine::game_object* list = ns_ui::add_part(*slot, "list");
  ns_ui::stretch_over_parent(*list);
  auto* slots = list->add_component<save::slot_list>();
  // The same path is registered with build_slot_item in register_tactics_popup_templates; the list
  // makes its slots from it.
  slots->templates = {save::slot_list::ITEM_TEMPLATE};
  in_root.add_component<save::tactics_save>();
}

// --- the manage part ---------------------------------------------------------------
// Laid out in the hero manage popup's tab area (and the same in the popup):
// the hero column at the left, the detail in the middle (portrait, title and
// description, the tab row, the current tab's rows, the save, load and reset
// buttons), the help column at the right.

constexpr engine::vec2 PART_SIZE{836.0f, 600.0f};
constexpr engine::vec2 HERO_COLUMN{112.0f, PART_SIZE.y};
constexpr engine::vec2 HERO_SIZE{100.0f, 100.0f};
// 112 + 8 = 120, the left edge of the detail.
constexpr float DETAIL_X = HERO_COLUMN.x + GAP;
constexpr engine::vec2 DETAIL_SIZE{480.0f, PART_SIZE.y};
// Takes the width that is left: 836 - 120 - 480 - 8 = 228. Widening the hero column or the detail
// narrows the help.
constexpr engine::vec2 HELP_SIZE{PART_SIZE.x - DETAIL_X - DETAIL_SIZE.x - GAP, PART_SIZE.y};
// Six tabs with half a gap between them take 6 * 76 + 5 * 4 = 476 of the detail's 480, so a
// seventh would not fit at this width.
constexpr engine::vec2 TAB_SIZE{76.0f, 40.0f};
constexpr float TAB_TOP = HERO_SIZE.y + GAP;
// 108 + 40 + 8 = 156. A rule list 400 high then ends at 556, just clear of the action buttons,
// which begin at 600 - 36 = 564.
constexpr float LIST_TOP = TAB_TOP + TAB_SIZE.y + GAP;
constexpr engine::vec2 RULE_LIST_SIZE{DETAIL_SIZE.x, 400.0f};
// Five rows of 80 fill the 400 of the rule list exactly.
constexpr engine::vec2 ROW_SIZE{DETAIL_SIZE.x, 80.0f};
constexpr engine::vec2 ROW_TITLE_SIZE{120.0f, 36.0f};
// Title and drop-downs fill the row exactly: 120 + 8 + 3 * 112 + 2 * 8 = 480. Widening one of them
// pushes the last drop-down out of the row.
constexpr engine::vec2 DROPDOWN_SIZE{112.0f, 36.0f};
// The additional 40 is the strip for the explanation under the rule row.
constexpr engine::vec2 MOVE_ROW_SIZE{DETAIL_SIZE.x, ROW_SIZE.y + 40.0f};
constexpr engine::vec2 ACTION_SIZE{152.0f, 36.0f};

// A rule row: its title and three drop-downs, each a face that shows its choice and opens its list on a tap.
void build_rule_row(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor,
                    engine::vec2 in_offset) {
  engine::game_object* row = ns_ui::add_pinned(in_parent, in_name, in_anchor, in_offset, ROW_SIZE);
  ns_popup::build_pinned_text(*row, "txt_title", LEFT, {0.0f, 0.0f}, ROW_TITLE_SIZE);
  // Runs along the row: the drop-downs start at 128, 248 and 368.
  float x = ROW_TITLE_SIZE.x + GAP;
  for (const char* name : {"dd_tactics_type1", "dd_tactics_type2", "dd_tactics_type3"}) {
    engine::game_object* dd = ns_ui::add_pinned(*row, name, LEFT, {x, 0.0f}, DROPDOWN_SIZE);
    ns_ui::make_dropdown_opening_on_tap(*dd);
    x += DROPDOWN_SIZE.x + GAP;
  }
  // Comes after the title and the three drop-downs, which are the parts this component works with.
  row->add_component<manage::tactics_item>();
}

// Builds the template for one list entry of type Row. The rule row is a child named "item" and Row
// sits on the root above it, so the list handles the root while the title and drop-downs belong to
// the child.
template <class Row>
void build_list_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  build_rule_row(in_root, "item", MIDDLE, {0.0f, 0.0f});
  in_root.add_component<Row>();
}

// One action's rule list. The function pointers hold template instances, which lets a plain loop
// build lists and rows of different types.
struct rule_list_row {
  const char* part;
  const char* row_template;
  void (*build_row)(engine::game_object&);
  void (*add_list)(engine::game_object*, const char*);
};

// Gives the object a list of the wanted type and tells it which template its rows come from; the
// path must also be registered, which the loop over RULE_LISTS does.
template <class List>
void add_list(engine::game_object* in_obj, const char* in_template) {
  auto* rows = in_obj->add_component<List>();
  rows->templates = {in_template};
}

// Each row template path must be unique: register_once skips a path that is already known, so two
// entries sharing one would both get the first entry's row. A further entry here is built and
// registered by the existing loops, but it still needs a tab in build_tabs.
constexpr rule_list_row RULE_LISTS[] = {
    {"part_attack", "prefab/tactics/attack_item", build_list_row<manage::attack_item>, add_list<manage::attack_list>},
    {"part_skill_attack", "prefab/tactics/skill_attack_item", build_list_row<manage::skill_attack_item>,
     add_list<manage::skill_attack_list>},
    {"part_heal", "prefab/tactics/heal_item", build_list_row<manage::heal_item>, add_list<manage::heal_list>},
    {"part_buff", "prefab/tactics/buff_item", build_list_row<manage::buff_item>, add_list<manage::buff_list>},
    {"part_debuff", "prefab/tactics/debuff_item", build_list_row<manage::debuff_item>,
     add_list<manage::debuff_list>},
};

// A movement row: the rule row with the chosen movement's explanation below it.
void build_move_row(engine::game_object& in_parent, const char* in_name, float in_top, int in_action) {
  // in_top is a distance downwards and is negated because offsets from the top are negative here.
  engine::game_object* obj = ns_ui::add_pinned(in_parent, in_name, TOP_LEFT, {0.0f, -in_top}, MOVE_ROW_SIZE);
  build_rule_row(*obj, "item", TOP_LEFT, {0.0f, 0.0f});
  ns_popup::build_pinned_text(*obj, "txt_desc", BOTTOM_LEFT, {0.0f, 0.0f}, {MOVE_ROW_SIZE.x, MOVE_ROW_SIZE.y - ROW_SIZE.y});
  // Both movement rows use the same component; the action tells it whether it stands for MOVE or
  // MOVE_DEFENSE.
  obj->add_component<manage::move_item>()->set_action(in_action);
}

void build_tabs(engine::game_object& in_detail) {
  engine::game_object* tabs =
      ns_ui::add_pinned(in_detail, "tab", TOP_LEFT, {0.0f, -TAB_TOP}, {DETAIL_SIZE.x, TAB_SIZE.y});
  float x = 0.0f;
  for (const char* name : {"item_attack", "item_skill_attack", "item_heal", "item_buff", "item_debuff", "item_move"}) {
    engine::game_object* tab = ns_popup::build_button(*tabs, name);
    ns_ui::pin_in_parent(*tab, LEFT, {x, 0.0f}, TAB_SIZE);
    engine::game_object* mark = ns_ui::add_pinned(*tab, "img_check", BOTTOM, {0.0f, 0.0f}, {TAB_SIZE.x, 4.0f});
    ns_ui::make_check_mark(*mark->add_component<engine::image>());
    tab->add_component<tab_abstract>();
    // Advances by 76 + 4 = 80, so the tabs start at 0, 80, 160, 240, 320 and 400.
    x += TAB_SIZE.x + GAP / 2.0f;
  }
}

void build_actions(engine::game_object& io_detail) {
  using handler = void (manage::detail::*)();
  constexpr std::pair<const char*, handler> ACTIONS[] = {{"btn_save", &manage::detail::onSaveClick},
                                                         {"btn_load", &manage::detail::onLoadClick},
                                                         {"btn_reset", &manage::detail::onResetClick}};
  // The detail must already be on the object, or the reference is empty and the buttons do
  // nothing. The click handlers keep this reference instead of a plain pointer and ask it again on
  // each click, so that a detail that is gone is not called.
  const engine::ref<manage::detail> self(io_detail.get_component<manage::detail>());
  // The room left by the three buttons is split into two spaces: 152 + (480 - 456) / 2 = 164. They
  // start at 0, 164 and 328, and the last one ends at the detail's right edge.
  const float step = ACTION_SIZE.x + (DETAIL_SIZE.x - 3.0f * ACTION_SIZE.x) / 2.0f;
  float x = 0.0f;
  for (const auto& action : ACTIONS) {
    const handler on_click = action.second;  // a copy: clang refuses a structured binding in a capture
    engine::game_object* btn = ns_popup::build_button(io_detail, action.first);
    ns_ui::pin_in_parent(*btn, BOTTOM_LEFT, {x, 0.0f}, ACTION_SIZE);
    btn->get_component<engine::button>()->add_on_click([self, on_click] {
      if (manage::detail* rules = self.get()) (rules->*on_click)();
    });
    x += step;
  }
}

// A hero's picture "pic" over the whole object: the portrait with the
// hero's name along its foot.
void build_hero_pic(engine::game_object& io_obj) {
  constexpr float NAME_HEIGHT = 22.0f;
  // The name "pic" is looked up again by build_party_item and is part of the paths the components
  // use.
  engine::game_object* pic = ns_ui::add_part(io_obj, "pic");
  ns_ui::stretch_over_parent(*pic);
  auto* hero_pic = pic->add_component<ns_pic::pic_hero>();
  engine::game_object* portrait = ns_ui::add_part(*pic, "img_pic");
  ns_ui::stretch_over_parent(*portrait);
  hero_pic->set_img_pic(portrait->add_component<engine::image>());
  // Added after the portrait, so it is painted over it. Its width is that of a 100-wide hero cell,
  // although the portrait itself stretches with its parent.
  engine::game_object* name = ns_popup::build_pinned_text(*pic, "txt_name", BOTTOM, {0.0f, 2.0f}, {HERO_SIZE.x, NAME_HEIGHT});
  hero_pic->set_txt_name(name->get_component<engine::text>(), true);
  ns_ui::make_decoration(*pic);
}

void build_detail(engine::game_object& in_parent) {
  engine::game_object* obj = ns_ui::add_pinned(in_parent, "detail", TOP_LEFT, {DETAIL_X, 0.0f}, DETAIL_SIZE);
  constexpr float TEXT_X = HERO_SIZE.x + GAP;
  constexpr float TEXT_WIDTH = DETAIL_SIZE.x - TEXT_X;
  ns_popup::build_pinned_text(*obj, "txt_title", TOP_LEFT, {TEXT_X, 0.0f}, {TEXT_WIDTH, TEXT_HEIGHT});
  // The description starts 32 + 4 = 36 down and is 100 - 36 = 64 high, so it ends level with the
  // portrait's foot.
  ns_popup::build_pinned_text(*obj, "txt_desc", TOP_LEFT, {TEXT_X, -TEXT_HEIGHT - GAP / 2.0f},
              {TEXT_WIDTH, HERO_SIZE.y - TEXT_HEIGHT - GAP / 2.0f});
  engine::game_object* hero = ns_ui::add_pinned(*obj, "hero_pic", TOP_LEFT, {0.0f, 0.0f}, HERO_SIZE);
  build_hero_pic(*hero);
  build_tabs(*obj);
  // These five parts and part_move below lie in the same rectangle under the tabs, so they would
  // cover one another if more than one were shown; the detail's current tab decides which is
  // visible.
  for (const rule_list_row& row : RULE_LISTS) {
    engine::game_object* part = ns_ui::add_pinned(*obj, row.part, TOP_LEFT, {0.0f, -LIST_TOP}, RULE_LIST_SIZE);
    engine::game_object* list = ns_ui::add_part(*part, "list");
    ns_ui::stretch_over_parent(*list);
    row.add_list(list, row.row_template);
    part->add_component<manage::part_tactics>();
  }
  engine::game_object* move = ns_ui::add_pinned(*obj, "part_move", TOP_LEFT, {0.0f, -LIST_TOP}, RULE_LIST_SIZE);
  build_move_row(*move, "item_normal", 0.0f, tactics_enum::MOVE);
  // The second row starts at 120 + 8 = 128 and ends at 248, well within the 400 of the part.
  build_move_row(*move, "item_defense", MOVE_ROW_SIZE.y + GAP, tactics_enum::MOVE_DEFENSE);
  move->add_component<manage::part_move>();
  // After the texts, picture, tabs and parts, which it works with, and before build_actions, which
  // looks this component up for the click handlers.
  obj->add_component<manage::detail>();
  build_actions(*obj);
}

void build_help(engine::game_object& in_parent) {
  engine::game_object* help = ns_ui::add_pinned(in_parent, "help", TOP_RIGHT, {0.0f, 0.0f}, HELP_SIZE);
  ns_popup::build_pinned_text(*help, "txt_title", TOP, {0.0f, 0.0f}, {HELP_SIZE.x, TEXT_HEIGHT});
  // Starts 40 below the top and takes the remaining 600 - 32 - 8 = 560 of the column.
  ns_popup::build_pinned_text(*help, "txt_desc", TOP, {0.0f, -TEXT_HEIGHT - GAP}, {HELP_SIZE.x, HELP_SIZE.y - TEXT_HEIGHT - GAP});
  help->add_component<manage::help>();
}

// A hero entry: a dark face that takes the tap, the hero's picture over it;
// an empty party slot shows the picture's empty look.
void build_party_item(engine::game_object& in_root) {
  constexpr engine::color ENTRY_GROUND{0.24f, 0.3f, 0.42f, 1.0f};
  in_root.add_component<engine::rect_transform>()->set_size_delta(HERO_SIZE);
  auto* face = in_root.add_component<engine::image>();
  // The entry's own face has to receive the tap, because the button sits on this root object.
  face->set_raycast_target(true);
  face->set_color(ENTRY_GROUND);
  in_root.add_component<engine::button>();
  build_hero_pic(in_root);
  // Set here and not in build_hero_pic, since the detail's picture comes from the same builder and
  // does not get this setting.
  in_root.find_child("pic")->get_component<ns_pic::pic_hero>()->set_fills_slot(true);
  engine::game_object* mark = ns_ui::add_pinned(in_root, "img_select", BOTTOM, {0.0f, 0.0f}, {HERO_SIZE.x, 6.0f});
  ns_ui::make_check_mark(*mark->add_component<engine::image>());
  in_root.add_component<manage::party_item>();
}

}  // namespace

// Fills an existing object with the hero column, the detail and the help, then adds the component
// that joins them. A host should keep the object inactive during the call, as build_tactics_manage
// does, so that components wake when their children are there.
void build_tactics_part(engine::game_object& io_part) {
  // The host gives the part its rectangle; the blocks stand from its top.
  engine::game_object* heroes = ns_ui::add_pinned(io_part, "hero", TOP_LEFT, {0.0f, 0.0f}, HERO_COLUMN);
  engine::game_object* party = ns_ui::add_part(*heroes, "party");
  ns_ui::stretch_over_parent(*party);
  auto* entries = party->add_component<manage::party_list>();
  entries->templates = {manage::party_list::ITEM_TEMPLATE};
  heroes->add_component<manage::hero>();
  build_detail(io_part);
  build_help(io_part);
  io_part.add_component<manage::part_manage>();
}

namespace {

// The part over most of the screen, the scene's label above it; the dark
// layer around the panel takes the tap that closes the popup.
void build_tactics_manage(engine::game_object& in_root) {
  constexpr float MARGIN = 16.0f;
  constexpr float LABEL_HEIGHT = 36.0f;
  ns_popup::build_popup_root(in_root);
  // The panel is 836 + 32 = 868 wide and 600 + 36 + 48 = 684 high. Standing 16 above the bottom it
  // reaches 700, which fits a 720-high screen.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), BOTTOM, {0.0f, MARGIN},
                       {PART_SIZE.x + 2.0f * MARGIN, PART_SIZE.y + LABEL_HEIGHT + 3.0f * MARGIN});
  // Filled while inactive, so its components wake with their children in place.
  engine::game_object* part = ns_ui::add_pinned(in_root, "part_manage", BOTTOM, {0.0f, 2.0f * MARGIN}, PART_SIZE);
  part->set_active(false);
  build_tactics_part(*part);
  part->set_active(true);
  // The label starts at 32 + 600 + 8 = 640 from the bottom, half a margin above the part, and ends
  // at 676, inside the panel's top at 700.
  engine::game_object* label = ns_popup::build_pinned_text(in_root, "setting_scene", BOTTOM,
                                           {0.0f, 2.0f * MARGIN + PART_SIZE.y + MARGIN / 2.0f}, {PART_SIZE.x, LABEL_HEIGHT});
  label->add_component<ns_card_ui::setting_scene>();
  in_root.add_component<tactics_manage>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::TACTICS_SAVE, build_tactics_save},
    {index::TACTICS_MANAGE, build_tactics_manage},
};

// Returns 1 for a newly registered template and 0 for one that was there before or could not be
// added, so repeated calls neither replace a builder nor count it twice.
int register_once(const char* in_path, void (*in_build)(engine::game_object&)) {
  if (engine::has_template(in_path)) return 0;
  return engine::register_template(in_path, in_build) == 1 ? 1 : 0;
}

}  // namespace

// Returns how many registrations were new. On a first call the slot, the party entry and the five
// rule rows can add 7, plus whatever register_popup_builders reports for the two popups. Call it
// before a popup is shown; calling it again is allowed, and the test fixture does so for each
// test.
int register_tactics_popup_templates() {
  int count = register_once(save::slot_list::ITEM_TEMPLATE, build_slot_item);
  count += register_once(manage::party_list::ITEM_TEMPLATE, build_party_item);
  for (const rule_list_row& row : RULE_LISTS) count += register_once(row.row_template, row.build_row);
  return count + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_tactics
