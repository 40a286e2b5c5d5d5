/*
 * Builds the node trees of the party load popup and its exception popup in code and registers both
 * builders under their popup indexes. Nodes carry the names that the components and
 * place_party_load look up later, so a name changed here has to change there too. The controlling
 * components go on after the nodes they look up, and the layout runs once the nodes are made. The
 * card list comes in through a builder set from outside.
 */
#include "parties/party_load_templates.h"

#include <string>
#include <utility>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "parties/party_load.h"
#include "parties/party_load_control.h"
#include "parties/party_load_exception.h"
#include "parties/party_load_place.h"
#include "parties/party_load_scene_list.h"
#include "parties/party_load_set.h"
#include "parties/party_set_templates.h"
#include "parties/popup_template_nodes.h"
#include "ui/check_box.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_party::load {

namespace {

namespace ps = map::stage_select::party_set;
using index = ns_popup::popup_enum::index;

using templates::node;

// An option's check box, captioned with what it brings along.
void build_check(engine::game_object* in_parent, const char* in_name, const char* in_caption_key) {
  engine::game_object* obj = node(in_parent, in_name);
  auto* mark = ns_ui::make_check_mark(*node(obj, "img_check")->add_component<engine::image>());
  auto* label = ns_popup::build_text(*obj, "txt")->get_component<engine::text>();
  label->set_text(lang_mgr::instance().get_text(in_caption_key));
  auto* box = obj->add_component<check_box>();
  box->set_refs(mark, label);
  // The lambda keeps a bare pointer to the box; box and button sit on the same object and go with
  // it.
  obj->add_component<engine::button>()->add_on_click([box] { box->onClick(); });
}

// A source scene's row: its button across the row, the mark of the chosen
// scene at the row's right end over it.
void build_scene_item(engine::game_object& in_root) {
  constexpr engine::color MARK_COLOR{0.98f, 0.8f, 0.25f, 1.0f};
  in_root.add_component<engine::rect_transform>()->set_size_delta(scene_row_size());
  ns_ui::stretch_over_parent(*ns_popup::build_label_button(in_root, "btn"));
  engine::game_object* mark = node(&in_root, "img_check");
  ns_ui::pin_in_parent(*mark, ns_ui::at::RIGHT, {-8.0f, 0.0f}, {16.0f, 16.0f});
  mark->add_component<engine::image>()->set_color(MARK_COLOR);
  ns_ui::make_decoration(*mark);
  // Goes on last, when the parts item::awake looks up by name are there.
  in_root.add_component<inven::item>();
}

template <class Tabs>
void build_tabs(engine::game_object* in_parent, const char* in_name, int in_count) {
  engine::game_object* tabs = node(in_parent, in_name);
  // Numbered from 1 to match tab_team_pvp_basic::init_tab: a count of 2 makes item_set1 and
  // item_set2.
  for (int i = 1; i <= in_count; ++i) ps::build_tab_part(*tabs, ("item_set" + std::to_string(i)).c_str());
  tabs->add_component<Tabs>();
}

// A local static is built on first use, so a builder can be set from other start-up code in
// whatever order that runs.
engine::template_builder& card_list_builder() {
  static engine::template_builder builder;
  return builder;
}

void build_card_control(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "card_control");
  engine::game_object* card = node(obj, "card");
  // Asked at build time: without a builder the card node gets no list, and one set later reaches
  // only popups built after that.
  if (card_list_builder()) card_list_builder()(*card);
  templates::chooser_node<sort_set>(obj, "sort_set");
  obj->add_component<card_control>();
}

void build_source_view(engine::game_object& in_root) {
  engine::game_object* view = node(&in_root, "party_set");
  ps::build_touch_layer(*view);
  for (const char* name : {"bg", "field", "img_line_tab_normal", "img_line_tab_pvp_basic"}) node(view, name);
  ns_popup::build_text(*view, "txt_count");
  ns_popup::build_button(*view, "btn_joker_help");
  ps::build_hero_brief_part(*view);
  build_tabs<ps::tab_team>(view, "tab_team_normal", 5);
  build_tabs<tab_team_pvp_basic>(view, "tab_team_pvp_basic", 2);
  // false asks for the party slot's template and true for the joker slot's.
  node(view, "party_list")->add_component<party_list>()->set_item_template(ps::slot_item_template_path(false));
  node(view, "joker_list")->add_component<joker_list>()->set_item_template(ps::slot_item_template_path(true));
  engine::game_object* preview = node(view, "overview");
  auto* units = preview->add_component<overview>();
  units->set_item_template(ps::overview_item_template_path());
  units->set_transform_rect(node(preview, "list"));
  build_card_control(view);
  view->add_component<party_set_load>();
}

void build_party_load(engine::game_object& in_root) {
  ps::register_party_set_templates();
  // The popup can be built more than once while the row template is registered a single time;
  // without it list::make_items makes no rows.
  if (!engine::has_template(inven::list::ROW_TEMPLATE)) engine::register_template(inven::list::ROW_TEMPLATE, build_scene_item);
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_help");
  for (const char* name : {"btn_load", "btn_close"}) ns_popup::build_button(in_root, name);
  engine::game_object* options = node(&in_root, "control");
  // place_options stacks the boxes in this order, TACTICS at the top, so moving a pair moves its
  // box on screen.
  constexpr std::pair<const char*, const char*> OPTIONS[] = {
      {"tactics_load", "TACTICS"}, {"equipment_load", "EQUIPMENT"}, {"soldier_load", "SOLDIER_PARTY"}, {"card_load", "CARD_PARTY"}};
  for (const auto& [name, caption] : OPTIONS) build_check(options, name, caption);
  options->add_component<control>();
  engine::game_object* scenes = node(&in_root, "inventory");
  ns_popup::build_button(*scenes, "btn_help");
  node(scenes, "list")->add_component<inven::list>();
  scenes->add_component<inven::inventory>();
  build_source_view(in_root);
  // Comes after the last node: placing skips a part that does not exist yet, which would leave it
  // without a position.
  place_party_load(in_root);
  in_root.add_component<party_load>();
}

void build_party_load_exception(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_desc");
  for (const char* name : {"btn_except", "btn_force", "btn_close"}) ns_popup::build_button(in_root, name);
  in_root.add_component<party_load_exception>();
}

// A popup index is tied to its builder by this table, so a further popup built here needs its own
// row.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::PARTY_LOAD, build_party_load},
    {index::PARTY_LOAD_EXCEPTION, build_party_load_exception},
};

}  // namespace

// Passing an empty builder takes the current one away again.
void set_card_list_builder(engine::template_builder in_builder) { card_list_builder() = std::move(in_builder); }

// The two popups' builders are handed to the popup system only when this runs.
int register_party_load_templates() { return ns_popup::register_popup_builders(BUILDERS); }

}  // namespace ns_party::load
