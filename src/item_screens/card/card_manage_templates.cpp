/*
 * Builds the card manage popups in code, as trees of named objects with components on them, and
 * registers the builders under their popup index or template name. The party popup and the guild
 * popup share the frame, the manage and pick parts, and the slot and held-card entries; they
 * differ in the deck editor put into "party" and in the component on the root. Builders make the
 * named children first and add the component that belongs to them afterwards. The names and the
 * nesting are therefore a contract with those components, and renaming a child here breaks its
 * lookup elsewhere.
 */
#include "item_screens/card/card_manage_templates.h"

#include <string>

#include "abilities/setting_scene.h"
#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_outline.h"
#include "engine/ui_rect_transform.h"
#include "item_screens/card/card_care_templates.h"
#include "item_screens/card/card_manage.h"
#include "item_screens/card/card_manage_guild.h"
#include "item_screens/card/guild_deck_slots.h"
#include "item_screens/card/guild_held_cards.h"
#include "item_screens/item_pick_links.h"
#include "item_screens/card/card_tree.h"
#include "item_screens/card/card_view_template.h"
#include "item_screens/card/deck_editor.h"
#include "item_screens/card/deck_slots.h"
#include "item_screens/card/held_cards.h"
#include "item_screens/card/sort_card.h"
#include "ui/btn_common.h"
#include "ui/check_box.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_card_ui::manage {
namespace {

using namespace ns_ui::at;
constexpr engine::vec2 CONTENTS_SIZE{1160.0f, 660.0f};
constexpr engine::vec2 TAB_SIZE{150.0f, 36.0f};
// A tab is 150 wide, so this step leaves a gap of 8 between neighbours.
constexpr float TAB_STEP = 158.0f;
constexpr float EDGE = 20.0f;
constexpr engine::vec2 SLOT_SIZE{110.0f, 150.0f};
constexpr engine::vec2 HELD_SIZE{100.0f, 136.0f};
constexpr engine::vec2 SMALL_BUTTON{36.0f, 24.0f};
// A small button with a word for its caption ("Remove"), not a mark.
constexpr engine::vec2 WORD_BUTTON{64.0f, 24.0f};
// The deck slot's and the held card's whole entries.
constexpr engine::vec2 EQUIP_ITEM_SIZE{SLOT_SIZE.x + 20.0f, SLOT_SIZE.y + 30.0f};
// A held card grows to 1.35 times its size when picked: its entry keeps room
// for the grown card, with the cancel and info buttons under it.
constexpr float HELD_PICKED_SCALE = party::inventory::have::item::SELECT_SCALE;
// Comes to 135 by 183.6 from a card of 100 by 136.
constexpr engine::vec2 HELD_PICKED_SIZE{HELD_SIZE.x * HELD_PICKED_SCALE, HELD_SIZE.y * HELD_PICKED_SCALE};
// Comes to 141 by 209.6: the grown card, the 24 of the buttons below it, and 2 between the two.
constexpr engine::vec2 HAVE_ITEM_SIZE{HELD_PICKED_SIZE.x + 6.0f, HELD_PICKED_SIZE.y + SMALL_BUTTON.y + 2.0f};
// The held cards' panel under the deck slots, and its list, as tall as an entry.
constexpr float INVENTORY_HEIGHT = HAVE_ITEM_SIZE.y + 86.0f;
constexpr float HAVE_LIST_HEIGHT = HAVE_ITEM_SIZE.y + 4.0f;

using tree::child;
using tree::pinned;

// A small button captioned by its name (its mark or its shared caption).
engine::game_object* small_button(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor,
                                  engine::vec2 in_offset, engine::vec2 in_size = SMALL_BUTTON) {
  engine::game_object* btn = ns_popup::build_button(in_parent, in_name);
  ns_ui::pin_in_parent(*btn, in_anchor, in_offset, in_size);
  // The smaller font lets the caption fit a button 24 high. A button without a "txt" child is left
  // as it is.
  if (engine::game_object* label = btn->find_child("txt")) label->get_component<engine::text>()->set_font_size(12);
  return btn;
}

// A row of tabs from the left of in_row.
void build_tabs(engine::game_object& io_row, std::initializer_list<const char*> in_names) {
  float x = 0.0f;
  // Three names land at x = 0, 158 and 316. The order of the names is the order on screen, and x
  // is counted from the left edge of the row.
  for (const char* name : in_names) {
    engine::game_object* tab = ns_popup::build_button(io_row, name);
    ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {x, 0.0f}, TAB_SIZE);
    engine::game_object* mark = pinned(*tab, "img_check", {0.0f, 0.5f}, {6.0f, 0.0f}, {12.0f, 12.0f});
    ns_ui::make_check_mark(*mark->add_component<engine::image>());
    // Added after "img_check" exists, so the tab's mark is there to be found by name.
    tab->add_component<tab_abstract>();
    x += TAB_STEP;
  }
}

// Builds a row of set tabs with a thin line under it, and puts Bar on the row once its tabs exist.
// The offsets are fixed, so two bars built into one parent lie on top of each other, and choosing
// which one shows is not done here.
template <class Bar>
void build_set_bar(engine::game_object& io_party, const char* in_name, const char* in_line,
                   std::initializer_list<const char*> in_tabs) {
  engine::game_object* bar = pinned(io_party, in_name, TOP_LEFT, {0.0f, -40.0f}, {5.0f * TAB_STEP, TAB_SIZE.y});
  build_tabs(*bar, in_tabs);
  bar->add_component<Bar>();
  engine::game_object* line = pinned(io_party, in_line, TOP_LEFT, {0.0f, -80.0f}, {CONTENTS_SIZE.x - 2 * EDGE, 2.0f});
  ns_ui::make_check_mark(*line->add_component<engine::image>());
}

// A list of in_item's entries, the first in its top left corner.
template <class List>
void build_list(engine::game_object& io_parent, engine::vec2 in_offset, engine::vec2 in_size, std::string_view in_item) {
  // The object is called "list" whatever List is, so two lists need different parents to be told
  // apart by name.
  engine::game_object* view = pinned(io_parent, "list", TOP_LEFT, in_offset, in_size);
  view->add_component<engine::image>()->set_color({0.1f, 0.1f, 0.14f, 1.0f});
  auto* entries = view->add_component<List>();
  // Entries are made from a template looked up by this name, so the name has to be registered
  // before the list makes its first one; register_card_manage_templates does that for both names
  // used here.
  entries->templates = {std::string(in_item)};
}

// The held cards' panel: its tab, the sort chooser (and in_more) over the list.
template <class List, class Have, class Inventory>
void build_held_panel(engine::game_object& io_party, void (*in_more)(engine::game_object&)) {
  // The party and the guild editor differ in the three component types and in in_more, which may
  // be null when nothing has to be added beside the sort chooser. The layout and the entry
  // template are the same for both, so a change here shows in both popups.
  const float width = CONTENTS_SIZE.x - 2 * EDGE;
  engine::game_object* panel = pinned(io_party, "inventory", BOTTOM_LEFT, {0.0f, 0.0f}, {width, INVENTORY_HEIGHT});
  build_tabs(*pinned(*panel, "tab", TOP_LEFT, {0.0f, 0.0f}, {TAB_STEP, TAB_SIZE.y}), {"item_have"});
  engine::game_object* have_part =
      pinned(*panel, "have", BOTTOM_LEFT, {0.0f, 0.0f}, {width, HAVE_LIST_HEIGHT + 40.0f});
  ns_card_ui::build_sort_list(*have_part);
  if (in_more != nullptr) in_more(*have_part);
  build_list<List>(*have_part, {0.0f, -40.0f}, {width, HAVE_LIST_HEIGHT}, party::inventory::have::list::ITEM_TEMPLATE);
  // Have goes on after the sort chooser, the extras and the list are in place, and Inventory after
  // that, since its panel contains the finished "have" part.
  have_part->add_component<Have>();
  panel->add_component<Inventory>();
}

void build_inventory(engine::game_object& io_party) {
  build_held_panel<party::inventory::have::list, party::inventory::have::have, party::inventory::inventory>(io_party,
                                                                                                          nullptr);
}

void build_scene_label(engine::game_object& io_party) {
  engine::game_object* label = pinned(io_party, "setting_scene", TOP_LEFT, {0.0f, 0.0f}, {600.0f, 32.0f});
  label->add_component<engine::text>()->set_alignment(engine::text_anchor::middle_left);
  label->add_component<setting_scene>();
}

// Stacks the editor from the top: the scene label at 0, the set tabs at 40, the line at 80 and the
// deck slots from 90 to 270. The part is 570 tall and the held cards take the lowest 295.6,
// starting 274.4 down, which leaves 4.4 under the slots. Anything made taller here soon runs into
// the held cards.
void build_deck_editor(engine::game_object& io_party) {
  build_scene_label(io_party);
  build_set_bar<party::tab_team>(io_party, "tab_team_normal", "img_line_tab_normal",
                                 {"item_set1", "item_set2", "item_set3", "item_set4", "item_set5"});
  // Sits at the same place as the normal set bar above, with two tabs in place of five.
  build_set_bar<party::tab_team_pvp_basic>(io_party, "tab_team_pvp_basic", "img_line_tab_pvp_basic",
                                           {"item_atk", "item_def"});
  // Room for five entries side by side, 130 by 180 apiece, which is exactly EQUIP_ITEM_SIZE. The
  // width is written out here, so it has to follow if the slot size changes.
  engine::game_object* slots = pinned(io_party, "equip", TOP_LEFT, {0.0f, -90.0f}, {5.0f * 130.0f, 180.0f});
  build_list<party::equip::list>(*slots, {0.0f, 0.0f}, {5.0f * 130.0f, 180.0f}, party::equip::list::ITEM_TEMPLATE);
  slots->add_component<party::equip::equip>();
  build_inventory(io_party);
  io_party.add_component<party::party>();
}

// The filter box of the guild inventory: ticked, it leaves out the cards in a region's deck.
void build_empty_only_box(engine::game_object& io_panel) {
  engine::game_object* obj = ns_popup::build_label_button(io_panel, "check_empty");
  ns_ui::pin_in_parent(*obj, TOP_LEFT, {180.0f, 0.0f}, {220.0f, 32.0f});
  engine::game_object* mark = pinned(*obj, "img_check", {0.0f, 0.5f}, {6.0f, 0.0f}, {16.0f, 16.0f});
  auto* box = obj->add_component<check_box>();
  // The box works on the mark and the label it is handed here and does not own a layout, so both
  // must exist by now. The label comes from build_label_button, which is relied on to have made a
  // "txt" child.
  box->set_refs(ns_ui::make_check_mark(*mark->add_component<engine::image>()),
                obj->find_child("txt")->get_component<engine::text>());
  box->set_info(0, 0, lang_mgr::instance().get_text("SLOT_EMPTY_ONLY"));
  // The handler holds a ref and not the bare pointer, and asks it for the box on each click, so a
  // click that comes after the box is gone does nothing.
  obj->get_component<engine::button>()->add_on_click([box_ref = engine::ref<check_box>(box)] {
    if (check_box* target = box_ref.get()) target->onClick();
  });
}

void build_guild_inventory(engine::game_object& io_party) {
  build_held_panel<manage_guild::party::inventory::have::list, manage_guild::party::inventory::have::have,
                   manage_guild::party::inventory::inventory>(io_party, build_empty_only_box);
}

// Has no set tabs, so the slots start at 50 and not at 90. The slot entry is the party editor's
// own template: party::equip::item therefore serves the guild's list too and must not assume the
// party's.
void build_guild_deck_editor(engine::game_object& io_party) {
  build_scene_label(io_party);
  engine::game_object* slots = pinned(io_party, "equip", TOP_LEFT, {0.0f, -50.0f}, {5.0f * 130.0f, 180.0f});
  build_list<manage_guild::party::equip::list>(*slots, {0.0f, 0.0f}, {5.0f * 130.0f, 180.0f},
                                               party::equip::list::ITEM_TEMPLATE);
  slots->add_component<manage_guild::party::equip::equip>();
  build_guild_inventory(io_party);
  io_party.add_component<manage_guild::party::party>();
}

void build_equip_item(engine::game_object& in_root) {
  // The root is given its size first, because the children below are pinned to its edges and
  // corners.
  in_root.add_component<engine::rect_transform>()->set_size_delta(EQUIP_ITEM_SIZE);
  engine::game_object* empty = pinned(in_root, "img_empty", TOP, {0.0f, 0.0f}, SLOT_SIZE);
  empty->add_component<engine::image>()->set_color({0.3f, 0.22f, 0.16f, 1.0f});
  engine::game_object* empty_btn = ns_popup::build_label_button(in_root, "btn_empty");
  ns_ui::pin_in_parent(*empty_btn, TOP, {0.0f, 0.0f}, SLOT_SIZE);
  // An empty slot's face is the empty cell's outline, so the slot's back
  // (a monster card's in the monster slot) shows through it.
  ns_ui::make_cell(*empty_btn->get_component<engine::image>());
  empty_btn->get_or_add_component<engine::outline>();
  btn_common::add_bound(*empty_btn);
  // The back, the empty button and the card share one place and size, so an entry changes its look
  // by showing or hiding them and nothing has to move.
  engine::game_object* contents = pinned(in_root, "contents_obj", TOP, {0.0f, 0.0f}, SLOT_SIZE);
  overview::build_card_view(*contents, SLOT_SIZE, overview::view_options{.use_click = true, .use_equip = false});
  // The target's arrow under the slot points up at it.
  engine::game_object* arrow = pinned(in_root, "img_arrow", BOTTOM, {0.0f, 0.0f}, {24.0f, 20.0f});
  ns_ui::make_arrow(*arrow->add_component<engine::image>(), ns_ui::arrow::UP);
  engine::game_object* fresh = pinned(in_root, "symbol_new", TOP_LEFT, {0.0f, 0.0f}, {18.0f, 18.0f});
  ns_ui::make_badge(*fresh->add_component<engine::image>());
  // A chosen slot shows its "Remove" with its info mark; the cancel mark is the held cards'.
  small_button(in_root, "btn_unequip", BOTTOM_LEFT, {0.0f, 0.0f}, WORD_BUTTON);
  // Centred in an entry 130 wide, this covers 47 to 83, while "btn_unequip" covers 0 to 64 from
  // the left. The two overlap and so cannot be shown together; the info button, from 94 on, is
  // clear of both.
  small_button(in_root, "btn_cancel", BOTTOM, {0.0f, 0.0f});
  small_button(in_root, "btn_info", BOTTOM_RIGHT, {0.0f, 0.0f});
  in_root.add_component<party::equip::item>();
}

void build_have_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(HAVE_ITEM_SIZE);
  // Scaled about its centre, the card grows into the room kept above the buttons.
  const float grown_margin = (HELD_PICKED_SIZE.y - HELD_SIZE.y) / 2.0f;
  // The margin is (183.6 - 136) / 2 = 23.8. At rest the card lies from 23.8 to 159.8 below the
  // top; grown, it fills 0 to 183.6. The buttons begin at 185.6, so the picked card stays inside
  // the entry and does not cover them.
  engine::game_object* contents = pinned(in_root, "contents", TOP, {0.0f, -grown_margin}, HELD_SIZE);
  overview::build_card_view(*contents, HELD_SIZE, overview::view_options{.use_click = true, .use_equip = true});
  engine::game_object* fresh = pinned(in_root, "symbol_new", TOP_LEFT, {0.0f, 0.0f}, {16.0f, 16.0f});
  ns_ui::make_badge(*fresh->add_component<engine::image>());
  small_button(in_root, "btn_cancel", BOTTOM_LEFT, {0.0f, 0.0f});
  small_button(in_root, "btn_info", BOTTOM_RIGHT, {0.0f, 0.0f});
  in_root.add_component<party::inventory::have::item>();
}

// The popup's frame: three tabs over the deck editor, the manage tab and the pick panel.
template <class Popup>
void build_manage_popup(engine::game_object& in_root, void (*in_build_party)(engine::game_object&)) {
  ns_popup::build_popup_root(in_root);
  // build_popup_root has to come first: it makes the panel that is looked up and resized here, and
  // the result is used without a null check.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = pinned(in_root, "contents", MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  build_tabs(*pinned(*contents, "tab", TOP_LEFT, {EDGE, -EDGE}, {3.0f * TAB_STEP, TAB_SIZE.y}),
             {"item_party", "item_manage", "item_pick"});
  // Comes to 1120 by 570. With 20 below it, a part ends 70 under the top of the contents, 14 clear
  // of the tabs, which end at 56. The three parts share this one rectangle, so they cover each
  // other unless the tabs show one at a time.
  const engine::vec2 part_size{CONTENTS_SIZE.x - 2 * EDGE, CONTENTS_SIZE.y - 90.0f};
  engine::game_object* party_part = pinned(*contents, "party", BOTTOM_LEFT, {EDGE, EDGE}, part_size);
  // The one part that differs between the two popups; the caller passes its builder.
  in_build_party(*party_part);
  build_manage_tab(*pinned(*contents, "manage", BOTTOM_LEFT, {EDGE, EDGE}, part_size));
  // The link is read when the popup is built and not when the template is registered, so it can be
  // filled in between the two.
  build_pick_part(*pinned(*contents, "pick", BOTTOM_LEFT, {EDGE, EDGE}, part_size),
                  ns_item_ui::item_pick_links::instance().build_card_pick_part);
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  ns_ui::pin_in_parent(*close, MIDDLE, {CONTENTS_SIZE.x * 0.5f - 40.0f, CONTENTS_SIZE.y * 0.5f - 30.0f}, {60.0f, 40.0f});
  close->find_child("txt")->get_component<engine::text>()->set_text("X");
  // The popup's own component goes on last, when the tabs, the parts and the close button can all
  // be found under the root.
  in_root.add_component<Popup>();
}

void build_card_manage(engine::game_object& in_root) { build_manage_popup<card_manage>(in_root, build_deck_editor); }

void build_card_manage_guild(engine::game_object& in_root) {
  build_manage_popup<manage_guild::card_manage_guild>(in_root, build_guild_deck_editor);
}

// Ties a popup index to the function that fills its root. A further popup with the same frame
// needs a row here and a builder like the two above.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::CARD_MANAGE, build_card_manage},
    {ns_popup::popup_enum::index::CARD_MANAGE_GUILD, build_card_manage_guild},
};

}  // namespace

// Returns how many templates this call added, the card care ones included.
int register_card_manage_templates() {
  int made = ns_popup::register_popup_builders(BUILDERS) + register_card_care_templates();
  // The names are tested first, so calling this again neither replaces an entry template nor
  // counts it twice. For the same reason, a template already registered under the name by other
  // code is kept.
  if (!engine::has_template(party::equip::list::ITEM_TEMPLATE))
    made += engine::register_template(party::equip::list::ITEM_TEMPLATE, build_equip_item);
  if (!engine::has_template(party::inventory::have::list::ITEM_TEMPLATE))
    made += engine::register_template(party::inventory::have::list::ITEM_TEMPLATE, build_have_item);
  return made;
}

}  // namespace ns_card_ui::manage
