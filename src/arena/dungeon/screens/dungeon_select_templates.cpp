/*
 * Builds the object trees of the dungeon select popup and registers their builders. The popup
 * holds the list at the top, the stage panel below it, the free entry counter and two buttons;
 * list rows and counter marks are templates of their own. Components are mostly added after the
 * children they work with, and several find those children by name, so the names given here are a
 * contract with dungeon_select_list.cpp. The entry face can also be built alone on a given object.
 */
#include "arena/dungeon/screens/dungeon_select_templates.h"

#include <string>

#include "arena/dungeon/dungeon_free_key.h"
#include "arena/dungeon/free_count.h"
#include "arena/screens/free_count_template.h"
#include "arena/dungeon/screens/dungeon_select.h"
#include "arena/dungeon/screens/dungeon_select_list.h"
#include "arena/dungeon/screens/dungeon_stage.h"
#include "arena/modes/scene_stage_templates.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_layout.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_dungeon {
namespace {

using namespace ns_ui::at;
// The heights add up: 20 edge, 150 list, 460 stage and 20 edge take 650 of 660, which leaves 10
// between list and stage. The width less two edges, 1160 - 40, is the list's 1120.
constexpr engine::vec2 CONTENTS_SIZE{1160.0f, 660.0f};
constexpr engine::vec2 LIST_SIZE{1120.0f, 150.0f};
// Four rows take 4 * 270 = 1080 of the list's 1120, which leaves 40 for gaps.
constexpr engine::vec2 ROW_SIZE{270.0f, 140.0f};
constexpr float EDGE = 20.0f;
constexpr float FACE_NAME_HEIGHT = 30.0f;
constexpr engine::color LIST_GROUND{0.12f, 0.13f, 0.17f, 1.0f};
// Used both to build the counter and to register the mark's builder, so the two names cannot drift
// apart.
constexpr const char* FREE_COUNT_MARK = "prefab/popup/dungeon/free_count_item";

engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

// The component sits on the text object itself and writes to that text. item::init finds it under
// the name "free_key".
dungeon_free_key* build_free_key(engine::game_object& in_parent) {
  engine::game_object* badge = ns_popup::build_text(in_parent, "free_key");
  ns_ui::pin_in_parent(*badge, TOP_RIGHT, {0.0f, 0.0f}, {60.0f, 28.0f});
  auto* key = badge->add_component<dungeon_free_key>();
  key->set_parts(badge->get_component<engine::text>());
  return key;
}

// The anchor alone picks the corner, as the offset is zero. Without a "txt" child the arrow has no
// label, which show_arrow allows for.
select::arrow build_arrow(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor) {
  engine::game_object* obj = ns_popup::build_button(in_parent, in_name);
  ns_ui::pin_in_parent(*obj, in_anchor, {0.0f, 0.0f}, {60.0f, 40.0f});
  engine::game_object* label = obj->find_child("txt");
  return {obj->get_component<engine::button>(), label ? label->get_component<engine::text>() : nullptr};
}

// One dungeon: the plain button, or when selected the level chooser.
void build_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  // item::init looks up btn_normal with its txt_name and free_key, and btn_select; the chooser
  // looks up btn_start. After a rename here that part would silently stay unfilled or unclickable.
  engine::game_object* normal = ns_popup::build_picture_button(in_root, "btn_normal");
  ns_ui::stretch_over_parent(*normal);
  ns_ui::pin_in_parent(*ns_popup::build_text(*normal, "txt_name"), BOTTOM_LEFT, {0.0f, 0.0f}, {ROW_SIZE.x, 30.0f});
  build_free_key(*normal);
  engine::game_object* chooser = child(in_root, "btn_select");
  ns_ui::stretch_over_parent(*chooser);
  engine::game_object* face = child(*chooser, "dungeon_start");
  // The face takes the upper 90 of the row's 140. The 50 below hold the start button, 44 high, and
  // the arrows, 40 high. Across, 60 + 130 + 60 of 270 leaves a gap of 10 on each side of the start
  // button.
  ns_ui::pin_in_parent(*face, TOP_LEFT, {0.0f, 0.0f}, {ROW_SIZE.x, 90.0f});
  dungeon_start* start = build_dungeon_start_face(*face);
  ns_ui::pin_in_parent(*ns_popup::build_button(*chooser, "btn_start"), BOTTOM, {0.0f, 0.0f}, {130.0f, 44.0f});
  const select::arrow left = build_arrow(*chooser, "btn_arrow_left", BOTTOM_LEFT);
  const select::arrow right = build_arrow(*chooser, "btn_arrow_right", BOTTOM_RIGHT);
  chooser->add_component<select::dungeon_start_lv>()->set_parts(start, left, right);
  // Matches item_data, whose selected flag starts out false; item::refresh later switches the two
  // faces.
  chooser->set_active(false);
  in_root.add_component<select::item>();
}

void build_list(engine::game_object& in_contents) {
  engine::game_object* obj = child(in_contents, "list");
  ns_ui::pin_in_parent(*obj, TOP_LEFT, {EDGE, -EDGE}, LIST_SIZE);
  // The view's ground, dark behind the chosen dungeon's level chooser.
  obj->add_component<engine::image>()->set_color(LIST_GROUND);
  auto* view = obj->add_component<select::list>();
  // The view makes its rows by this name, the one build_row is registered under.
  view->templates = {std::string(select::list::ITEM_TEMPLATE)};
  // Sits on the same object as the list it drives, so a lookup of "list" reaches both.
  obj->add_component<select::dungeon_list>()->set_parts(view);
}

void build_mid(engine::game_object& in_stage) {
  ns_modes::build_scene_stage_mid(in_stage, CONTENTS_SIZE.x - 2.0f * EDGE)->add_component<stage_mid>();
}

void build_stage(engine::game_object& in_contents) {
  engine::game_object* panel = child(in_contents, "stage");
  ns_ui::pin_in_parent(*panel, BOTTOM_LEFT, {EDGE, EDGE}, {CONTENTS_SIZE.x - 2.0f * EDGE, 460.0f});
  build_mid(*panel);
  // The shared builder makes the tabs; the callback only puts the dungeon's own part on the info
  // tab's object.
  ns_modes::build_scene_stage_btm(*panel,
                                          [](engine::game_object& io_info) { io_info.add_component<part_info>(); });
  panel->add_component<stage>();
}

void build_select(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // The panel is dereferenced without a test, so build_popup_root has to run before this line.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = child(in_root, "contents");
  ns_ui::pin_in_parent(*contents, MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  build_list(*contents);
  build_stage(*contents);
  ns_arena_ui::build_free_count<free_count, free_count_list, free_count_time>(*contents, FREE_COUNT_MARK, EDGE);
  ns_ui::pin_in_parent(*ns_popup::build_button(*contents, "btn_party"), BOTTOM_RIGHT, {-EDGE, EDGE}, {180.0f, 56.0f});
  // Another 200 to the left of btn_party: its width of 180 and a gap of 20.
  ns_ui::pin_in_parent(*ns_popup::build_button(*contents, "btn_tactics"), BOTTOM_RIGHT, {-EDGE - 200.0f, EDGE},
                       {180.0f, 56.0f});
  in_root.add_component<dungeon_select>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::DUNGEON_SELECT, build_select},
};

}  // namespace

dungeon_start* build_dungeon_start_face(engine::game_object& io_obj) {
  // A second call returns the face already there instead of adding another picture, name and
  // badge.
  if (auto* made = io_obj.get_component<dungeon_start>()) return made;
  // The picture is the face's ground: behind a button's own caption too.
  engine::game_object* pic = child(io_obj, "img");
  pic->set_sibling_index(0);
  ns_ui::stretch_over_parent(*pic);
  auto* img = pic->add_component<engine::image>();
  ns_ui::make_decoration(*pic);
  // The name with its level along the face's foot, as wide as the face, on one line.
  engine::game_object* name = ns_popup::build_text(io_obj, "txt_name");
  engine::rect_transform* band = ns_ui::stretch_over_parent(*name);
  // Pulling the top anchor down to the bottom edge makes the height come from the size delta
  // alone. The band is then 30 high and, with a centred pivot, stands 15 up, from 0 to 30; the
  // width delta of 0 keeps it as wide as the face.
  band->set_anchor_max({1.0f, 0.0f});
  band->set_size_delta({0.0f, FACE_NAME_HEIGHT});
  band->set_anchored_position({0.0f, FACE_NAME_HEIGHT / 2.0f});
  auto* label = name->get_component<engine::text>();
  // A long name shrinks to fit the band, down to size 9.
  label->set_best_fit(true);
  label->set_best_fit_min_size(9);
  ns_ui::make_decoration(*name);
  auto* start = io_obj.add_component<dungeon_start>();
  start->set_parts(img, name->get_component<engine::text>(), build_free_key(io_obj));
  return start;
}

// Sums the results for the popup, the row and the mark, each registered under the name its user
// asks for.
int register_dungeon_select_templates() {
  return ns_popup::register_popup_builders(BUILDERS) + engine::register_template(select::list::ITEM_TEMPLATE, build_row) +
         engine::register_template(FREE_COUNT_MARK, ns_arena_ui::build_free_count_mark<free_count_item>);
}

}  // namespace ns_dungeon
