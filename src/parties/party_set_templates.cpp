/*
 * Builds the formation editor's object tree in code and registers the item templates its lists
 * draw on. build_party_set_template makes the named children under "party_set", passes the main
 * pieces to the adders of a party_set_components, lays everything out and puts the editor
 * component on last. The adders are what lets another screen keep the same tree with its own
 * components. Children are found by name, so a name used here has to match the one its component
 * looks up. In general an object's children are made before the component that works with them.
 */
#include "parties/party_set_templates.h"

#include <string>

#include "abilities/setting_scene.h"
#include "abilities/stat_item.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "parties/party_set.h"
#include "parties/party_set_grid.h"
#include "parties/party_set_hero_brief.h"
#include "parties/party_set_inventory.h"
#include "parties/party_set_links.h"
#include "parties/party_set_overview.h"
#include "parties/party_set_place.h"
#include "parties/party_set_tab_team.h"
#include "parties/party_tab_template_kit.h"
#include "ui/part_looks.h"
#include "ui/pic_items.h"
#include "ui/pic_units.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/touch_layer.h"
#include "ui/ui_place.h"

namespace map::stage_select::party_set {

namespace {

constexpr const char* PARTY_ITEM = "prefab/party_set/party_item";
constexpr const char* JOKER_ITEM = "prefab/party_set/joker_item";
constexpr const char* OVERVIEW_ITEM = "prefab/party_set/overview_item";
constexpr const char* HAVE_ITEM = "prefab/party_set/have_item";
constexpr const char* ALL_ITEM = "prefab/party_set/all_item";
constexpr const char* STAT_ITEM = "prefab/party_set/stat_item";
constexpr const char* EQUIPMENT_ITEM = "prefab/party_set/equipment_item";

constexpr engine::vec2 SLOT_SIZE = SLOT_BOX;
// The name spans 0 to 0.6 of a stat row and the value 0.6 to 1, so a row 200 wide splits into 120
// and 80.
constexpr float STAT_NAME_SHARE = 0.6f;

using namespace ns_party::tab_template;

// A slot's small button with a one-sign caption.
void slot_button(engine::game_object& in_root, const char* in_name, const char* in_sign,
                 void (*in_place)(engine::game_object&)) {
  engine::game_object* btn = ns_popup::build_button(in_root, in_name);
  in_place(*btn);
  // Relies on build_button giving the button a child "txt" that carries a text component.
  btn->find_child("txt")->get_component<engine::text>()->set_text(in_sign);
}

// The common body of the grid and joker slots, which differ in their Item component and in the
// cancel button that only jokers get. Item goes on last, when the buttons, arrow, injury text and
// badge are all there to be found.
template <class Item>
void build_slot_item(engine::game_object& in_root, bool in_has_cancel) {
  build_hero_box(in_root);
  // An empty slot shows the picture's empty look, so a person sees where a hero may go.
  in_root.find_child("pic")->get_component<ns_pic::pic_hero>()->set_fills_slot(true);
  slot_button(in_root, "btn_unequip", "X", place_slot_button);
  if (in_has_cancel) slot_button(in_root, "btn_cancel", "<", place_slot_cancel);
  place_slot_arrow(*image_node(&in_root, "img_arrow")->owner());
  engine::text* injury = text_node(&in_root, "txt_injury_cooltime");
  ns_ui::stretch_over_parent(*injury->owner());
  ns_ui::make_decoration(*injury->owner());
  place_new_badge(*image_node(&in_root, "symbol_new")->owner());
  in_root.add_component<Item>();
}

void build_party_item(engine::game_object& in_root) { build_slot_item<party_item>(in_root, false); }
void build_joker_item(engine::game_object& in_root) { build_slot_item<joker_item>(in_root, true); }

// Not based on build_hero_box: the preview item is a bare rectangle of slot size with a shadow
// image, without portrait, name or buttons.
void build_overview_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(SLOT_SIZE);
  ns_ui::make_veil(*image_node(&in_root, "img_shadow"));
  in_root.add_component<overview::overview_item>();
}

// An owned hero's box adds the new badge and the selection frame, which the items of the list of
// all heroes go without.
void build_have_item(engine::game_object& in_root) {
  build_hero_box(in_root);
  place_new_badge(*image_node(&in_root, "symbol_new")->owner());
  ns_ui::make_selection_frame(*image_node(&in_root, "img_select"));
  in_root.add_component<have::have_item>();
}

void build_all_item(engine::game_object& in_root) {
  build_hero_box(in_root);
  in_root.add_component<all::all_item>();
}

// Name and value side by side: on one spot they covered each other.
void build_stat_item(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta({200.0f, 30.0f});
  engine::text* name = text_node(&in_root, "txt_name");
  ns_ui::span_in_parent(*name->owner(), 0.0f, STAT_NAME_SHARE);
  engine::text* value = text_node(&in_root, "txt_value");
  ns_ui::span_in_parent(*value->owner(), STAT_NAME_SHARE, 1.0f);
  auto* row = in_root.add_component<ns_stat::stat_item>();
  row->set_txt_name(name);
  row->set_txt_value(value);
}

// The symbol and the picture fill the slot at whatever size its row gives it.
void build_equipment_item(engine::game_object& in_root) {
  tappable_root(in_root, SLOT_SIZE);
  ns_ui::stretch_over_parent(*image_node(&in_root, "img_symbol")->owner());
  engine::game_object* pic = node(&in_root, "pic", SLOT_SIZE);
  ns_ui::stretch_over_parent(*pic);
  ns_pic::build_pic_equipment(*pic, portrait_image(*pic), false);
  in_root.add_component<equipment_item>();
}

// One item template: the path a list asks for and the function that fills the object made for it.
struct item_template_row {
  const char* path;
  void (*build)(engine::game_object&);
};

// register_party_set_templates walks this table, so a new item kind needs a path constant, a
// builder and a row here before a list can use it.
constexpr item_template_row ITEM_TEMPLATES[] = {
    {PARTY_ITEM, build_party_item}, {JOKER_ITEM, build_joker_item}, {OVERVIEW_ITEM, build_overview_item},
    {HAVE_ITEM, build_have_item},   {ALL_ITEM, build_all_item},     {STAT_ITEM, build_stat_item},
    {EQUIPMENT_ITEM, build_equipment_item},
};

// --- the editor's parts ---------------------------------------------------------

void build_party_btn(engine::game_object* in_parent) {
  engine::game_object* btn = ns_popup::build_button(*in_parent, "btn_party");
  place_chemistry_badge(*image_node(btn, "chemi_warning")->owner());
  btn->add_component<party_btn>();
}

// Serves the set tabs and the inventory's two tabs alike. The image "img_check" is the mark shown
// on the selected tab.
void build_tab(engine::game_object* in_parent, const char* in_name) {
  engine::game_object* tab = ns_popup::build_button(*in_parent, in_name);
  place_tab_mark(*image_node(tab, "img_check")->owner());
  tab->add_component<tab_abstract>();
}

// An adder left unset leaves its object without a component, so a screen can fill in just the
// pieces it needs. The check matters because calling an empty std::function throws.
void add_to(const party_set_components::adder& in_adder, engine::game_object* in_obj) {
  if (in_adder && in_obj) in_adder(*in_obj);
}

// Builds one inventory page. The list's adder runs before the panel's, so the panel component
// arrives when its "sort" and "list" children exist and the list already has its own component.
void build_hero_panel(engine::game_object* in_parent, const char* in_name, const party_set_components::adder& in_list,
                      const party_set_components::adder& in_panel) {
  engine::game_object* panel = node(in_parent, in_name);
  engine::game_object* sort = node(panel, "sort");
  // The sort control comes from outside through party_set_links; with no maker set, "sort" stays
  // an empty node.
  if (const auto& make_sort = party_set_links::instance().make_hero_sort) make_sort(sort);
  // The size is given as the object is made, before the list component goes on: 4 * 100 = 400 wide
  // and 2 * 100 + 20 = 220 high.
  add_to(in_list, node(panel, "list", HERO_LIST_BOX));
  add_to(in_panel, panel);
}

void build_inventory(engine::game_object* in_parent, const party_set_components& in_components) {
  engine::game_object* inv = node(in_parent, "inventory");
  engine::game_object* tabs = node(inv, "tab");
  build_tab(tabs, "item_have");
  build_tab(tabs, "item_all");
  build_hero_panel(inv, "part_have", in_components.have_list, in_components.part_have);
  build_hero_panel(inv, "part_all", in_components.all_list, in_components.part_all);
  // Added after both tabs and both panels, so the inventory component can find all four.
  add_to(in_components.inventory, inv);
}

void build_hero_brief(engine::game_object* in_parent) {
  engine::game_object* brief = node(in_parent, "hero_brief");
  text_node(brief, "txt_name");
  // Its detail lines are long: a smaller font keeps them inside the brief.
  text_node(brief, "txt_lv_info")->set_font_size(12);
  engine::game_object* stats = node(brief, "stat");
  // stat and stat_list share this one object; the list makes its rows from STAT_ITEM.
  stats->add_component<stat>();
  stats->add_component<stat_list>()->set_item_template(STAT_ITEM);
  node(brief, "equipment")->add_component<equipment_list>()->set_item_template(EQUIPMENT_ITEM);
  ns_popup::build_button(*brief, "btn_detail");
  ns_popup::build_button(*brief, "btn_equip_auto");
  // Left shown: the brief subscribes to the pick when it wakes, then hides
  // itself until a hero is picked.
  brief->add_component<hero_brief>();
}

void build_tab_team(engine::game_object* in_parent) {
  engine::game_object* tabs = node(in_parent, "tab_team");
  // These names have to match the ones tab_team::init_tab looks up, so a change in the number of
  // tabs must be made in both places. The temporary string ends with this call, so the pointer is
  // good only while build_tab runs.
  for (int i = 1; i <= 5; ++i) build_tab(tabs, ("item_set" + std::to_string(i)).c_str());
  tabs->add_component<tab_team>();
}

void build_overview(engine::game_object* in_parent, const party_set_components::adder& in_adder) {
  engine::game_object* obj = node(in_parent, "overview");
  // Made before the adder runs, because the editor's own overview adder looks this child up to
  // hand it to the preview.
  node(obj, "list");
  add_to(in_adder, obj);
}

// Each kind gets one start object. GENERAL gets a real button, while the other two get an empty
// node for their mode's own widget.
void build_place_and_start(engine::game_object* in_root, editor_kind in_kind) {
  node(in_root, "bg");
  node(in_root, "field");
  // The stage select's start widget reads its button and label.
  if (in_kind == editor_kind::GENERAL) ns_popup::build_button(*in_root, "btn_start");
  if (in_kind == editor_kind::DUNGEON) node(in_root, "dungeon_start");
  if (in_kind == editor_kind::DARK_EYE) node(in_root, "dark_eye_start");
}

template <class T>
party_set_components::adder plain() {
  return [](engine::game_object& io_obj) { io_obj.add_component<T>(); };
}

// The adder keeps the bare pointer and reads it only when it is called, so in_item has to outlive
// it; string constants such as the paths above do.
template <class T>
party_set_components::adder slot_list(const char* in_item) {
  return [in_item](engine::game_object& io_obj) { io_obj.add_component<T>()->set_item_template(in_item); };
}

template <class T>
party_set_components::adder hero_list(const char* in_item) {
  return [in_item](engine::game_object& io_obj) { io_obj.add_component<T>()->templates = {in_item}; };
}

// GENERAL leaves the switch for the return below, so a kind added to the enum without a case here
// would also end up with the plain party_set.
party_set_components::adder editor_of(editor_kind in_kind) {
  switch (in_kind) {
    case editor_kind::DUNGEON:
      return plain<party_set_dungeon>();
    case editor_kind::DARK_EYE:
      return plain<party_set_dark_eye>();
    case editor_kind::GENERAL:
      break;
  }
  return plain<party_set>();
}

}  // namespace

// Fills every adder and leaves has_set_tabs at its default of true, so all three kinds get the
// five tabs; they differ only in kind and editor. A screen that changes a few pieces can start
// from this result and replace those adders.
party_set_components editor_components(editor_kind in_kind) {
  party_set_components c;
  c.kind = in_kind;
  c.editor = editor_of(in_kind);
  c.party_list = slot_list<party_list>(PARTY_ITEM);
  c.joker_list = slot_list<joker_list>(JOKER_ITEM);
  c.overview = [](engine::game_object& io_obj) {
    auto* preview = io_obj.add_component<overview::overview>();
    preview->set_item_template(OVERVIEW_ITEM);
    preview->set_transform_rect(io_obj.find_child("list"));
  };
  c.inventory = plain<inventory>();
  c.part_have = plain<have::part_have>();
  c.have_list = hero_list<have::have_list>(HAVE_ITEM);
  c.part_all = plain<all::part_all>();
  c.all_list = hero_list<all::all_list>(ALL_ITEM);
  return c;
}

// The name label hangs under the picture's object, not under the root, so it is reached through
// "pic". Callers add their own children and component afterwards; build_slot_item counts on "pic"
// being there.
void build_hero_box(engine::game_object& in_root) {
  slot_root(in_root, SLOT_SIZE);
  ns_pic::pic_hero* pic = hero_picture(&in_root);
  engine::text* name = text_node(pic->owner(), "txt_name");
  place_slot_name(*name->owner());
  pic->set_txt_name(name, true);
}

// Skips paths that already have a template, so it can run before every build. With none of the
// seven paths taken the first call returns 7 and the next one 0. A template registered earlier
// under one of these paths is kept, and a registration that does not return 1 is not counted.
int register_party_set_templates() {
  int count = 0;
  for (const item_template_row& row : ITEM_TEMPLATES)
    if (!engine::has_template(row.path)) count += engine::register_template(row.path, row.build) == 1 ? 1 : 0;
  return count;
}

engine::game_object* build_party_set_template(engine::game_object& in_parent, editor_kind in_kind) {
  return build_party_set_template(in_parent, editor_components(in_kind));
}

engine::game_object* build_party_set_template(engine::game_object& in_parent, const party_set_components& in_components) {
  // Comes before any adder runs, so the item paths are known by the time a list asks for them.
  register_party_set_templates();
  engine::game_object* root = node(&in_parent, "party_set");
  if (!root) return nullptr;
  // Made ahead of the other parts because it has to lie behind them and take the taps they leave.
  build_touch_layer(*root);
  build_place_and_start(root, in_components.kind);
  text_node(root, "txt_count");
  build_party_btn(root);
  for (const char* name : {"btn_joker_help", "btn_party_load", "btn_tactics", "btn_party_unequip"})
    ns_popup::build_button(*root, name);
  add_to(in_components.party_list, node(root, "party_list"));
  add_to(in_components.joker_list, node(root, "joker_list"));
  build_inventory(root, in_components);
  build_hero_brief(root);
  engine::game_object* label = node(root, "setting_scene");
  // The text goes on first, so that setting_scene finds a label on its own object.
  label->add_component<engine::text>();
  label->add_component<ns_card_ui::setting_scene>();
  // Without set tabs there is no "tab_team" child at all, so code that looks it up must expect
  // null.
  if (in_components.has_set_tabs) build_tab_team(root);
  build_overview(root, in_components.overview);
  // Runs once all the parts exist, since it places children of the finished tree; a part added
  // later has to be placed by whoever adds it.
  place_party_set(*root);
  // Last of all, so the editor component starts on a tree that is complete and laid out.
  add_to(in_components.editor, root);
  return root;
}

const char* slot_item_template_path(bool in_is_joker) { return in_is_joker ? JOKER_ITEM : PARTY_ITEM; }
const char* overview_item_template_path() { return OVERVIEW_ITEM; }

// Neither registers the item templates nor calls a place function. The brief's stat and equipment
// lists name their items by path, so a host that has not built the whole editor calls
// register_party_set_templates itself, and it lays the parts out with place_brief_parts.
engine::game_object* build_hero_brief_part(engine::game_object& in_parent) {
  build_hero_brief(&in_parent);
  return in_parent.find_child("hero_brief");
}

void build_tab_part(engine::game_object& in_parent, const char* in_name) { build_tab(&in_parent, in_name); }

engine::game_object* build_touch_layer(engine::game_object& in_parent) {
  engine::game_object* layer = node(&in_parent, "layer");
  // The image gives taps something to hit: as a raycast target it catches them over its rectangle
  // for the touch_layer on the same object.
  layer->add_component<engine::image>()->set_raycast_target(true);
  layer->add_component<ns_ui::touch_layer>();
  return layer;
}

}  // namespace map::stage_select::party_set
