#include "parties/party_manage_templates.h"

#include <array>
#include <utility>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "parties/equipment_tab_templates.h"
#include "parties/party_manage_mode.h"
#include "parties/party_set_place.h"
#include "parties/party_set_templates.h"
#include "parties/party_tab_templates.h"
#include "parties/popup_template_nodes.h"
#include "parties/soldier_tab_templates.h"
#include "ui/popup_templates.h"
#include "ui/popup_place.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_party {

namespace {

using index = ns_popup::popup_enum::index;
namespace ps = map::stage_select::party_set;

struct part_row {
  party_manage::type type;
  const char* tab;
  const char* part;
  // Makes the tab's panel, named as `part`, under the popup's contents.
  engine::game_object* (*build)(engine::game_object& in_contents);
};

constexpr part_row PART_ROWS[] = {
    {party_manage::PARTY, "item_party", "party", part_party::build_party_tab_template},
    {party_manage::SOLDIER, "item_soldier", "soldier", part_soldier::build_soldier_tab_template},
    {party_manage::EQUIPMENT, "item_equipment", "equipment", part_equipment::build_equipment_tab_template},
};

std::array<engine::template_builder, std::size(PART_ROWS)>& part_builders() {
  static std::array<engine::template_builder, std::size(PART_ROWS)> builders;
  return builders;
}

engine::game_object* node(engine::game_object& in_parent, const char* in_name) { return ns_ui::add_part(in_parent, in_name); }

// A builder set for the tab type replaces the tab's own panel; the part
// object is filled while inactive, so its panel wakes with its children in place.
void build_part(engine::game_object& in_contents, const part_row& in_row) {
  const engine::template_builder& builder = part_builders()[static_cast<size_t>(in_row.type)];
  if (!builder) {
    in_row.build(in_contents);
    return;
  }
  engine::game_object* part = node(in_contents, in_row.part);
  part->set_active(false);
  builder(*part);
  part->set_active(true);
}

constexpr engine::vec2 TAB_SIZE{160.0f, 40.0f};
constexpr engine::vec2 CHOOSER_SIZE{150.0f, 36.0f};
constexpr float EDGE = 10.0f;
constexpr engine::vec2 HELP_SIZE{980.0f, 40.0f};
constexpr engine::color FULL_SCREEN_PANEL{0.11f, 0.12f, 0.16f, 1.0f};

// Full screen on its panel: the tabs, the two choosers and the close button along the
// top, the help line at the foot; each tab's part between them (Parts placed by their
// own templates). The dark layer lies behind the parts, so a tab's control
// panel stays usable while it shows.
void build_party_manage(engine::game_object& in_root) {
  using namespace ns_ui::at;
  ns_popup::build_popup_root(in_root);
  // A full-screen editor: its panel covers the screen it opens over.
  engine::game_object* panel = in_root.find_child(ns_popup::PANEL_NAME);
  ns_ui::stretch_over_parent(*panel);
  panel->get_component<engine::image>()->set_color(FULL_SCREEN_PANEL);
  engine::image* dark = ns_ui::add_part(in_root, "img_dark")->add_component<engine::image>();
  ns_ui::stretch_over_parent(*dark->owner());
  dark->set_color(engine::color{0.0f, 0.0f, 0.0f, 0.6f});
  dark->set_raycast_target(false);
  engine::game_object* contents = node(in_root, "contents");
  ns_ui::stretch_over_parent(*contents);
  engine::game_object* tabs = node(*contents, "tab");
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {2.0f * EDGE, -EDGE}, {3.0f * (TAB_SIZE.x + EDGE), TAB_SIZE.y});
  float x = 0.0f;
  for (const part_row& row : PART_ROWS) {
    engine::game_object* tab = ns_popup::build_button(*tabs, row.tab);
    ns_ui::pin_in_parent(*tab, LEFT, {x, 0.0f}, TAB_SIZE);
    tab->add_component<tab_abstract>();
    x += TAB_SIZE.x + EDGE;
    build_part(*contents, row);
  }
  // The help line is long: it takes the strip under the slot grid, clear of
  // the tab row and the choosers.
  engine::game_object* help = ns_popup::build_text(in_root, "txt_help");
  ns_ui::pin_in_parent(*help, BOTTOM_LEFT, {2.0f * EDGE, 7.0f * EDGE}, HELP_SIZE);
  ns_ui::make_decoration(*help);
  engine::game_object* scene = templates::chooser_node<sort_scene>(&in_root, "sort_scene")->owner();
  ns_ui::pin_in_parent(*scene, TOP_RIGHT, {-(110.0f + CHOOSER_SIZE.x + EDGE), -12.0f}, CHOOSER_SIZE);
  engine::game_object* set = templates::chooser_node<sort_set>(&in_root, "sort_set")->owner();
  ns_ui::pin_in_parent(*set, TOP_RIGHT, {-110.0f, -12.0f}, CHOOSER_SIZE);
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  ns_ui::pin_in_parent(*close, TOP_RIGHT, {-EDGE, -EDGE}, {90.0f, TAB_SIZE.y});
  close->find_child("txt")->get_component<engine::text>()->set_text("X");
  in_root.add_component<party_manage>();
}

// The editor over the whole popup, its close and start buttons made after
// it so that they stand in front of its touch layer: the close button at the
// top right end beside the party count, the start button in the editor's
// start place at the bottom right.
template <class Popup>
void build_mode_popup(engine::game_object& in_root, ps::editor_kind in_kind) {
  constexpr engine::vec2 CLOSE_SIZE{90.0f, 36.0f};
  constexpr engine::vec2 START_SIZE{240.0f, 64.0f};
  ns_popup::build_popup_root(in_root);
  // The goods bar holds the top right corner: the editor's scene label and
  // party count go to its foot, the close button left of the bar.
  ps::place_labels_in_foot(*ps::build_party_set_template(in_root, in_kind));
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  constexpr float EDITOR_EDGE = 20.0f;
  ns_ui::pin_in_parent(*close, ns_ui::at::TOP_RIGHT, {-(ns_popup::GOODS_BAR_ROOM.x + EDITOR_EDGE), 0.0f}, CLOSE_SIZE);
  close->find_child("txt")->get_component<engine::text>()->set_text("X");
  ns_ui::pin_in_parent(*ns_popup::build_button(in_root, "btn_start"), ns_ui::at::BOTTOM_RIGHT,
                       {-EDITOR_EDGE, EDITOR_EDGE}, START_SIZE);
  in_root.add_component<Popup>();
}

void build_party_manage_dungeon(engine::game_object& in_root) {
  build_mode_popup<party_manage_dungeon>(in_root, ps::editor_kind::DUNGEON);
}

void build_party_manage_dark_eye(engine::game_object& in_root) {
  build_mode_popup<party_manage_dark_eye>(in_root, ps::editor_kind::DARK_EYE);
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::PARTY_MANAGE, build_party_manage},
    {index::PARTY_MANAGE_DUNGEON, build_party_manage_dungeon},
    {index::PARTY_MANAGE_DARK_EYE, build_party_manage_dark_eye},
};

}  // namespace

void set_party_manage_part_builder(party_manage::type in_type, engine::template_builder in_builder) {
  const auto at = static_cast<size_t>(in_type);
  if (at < part_builders().size()) part_builders()[at] = std::move(in_builder);
}

int register_party_manage_templates() {
  return ps::register_party_set_templates() + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_party
