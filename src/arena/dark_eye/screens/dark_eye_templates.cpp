/*
 * Builds the object trees of the dark eye popups and list rows in code and registers a builder for
 * each. Every builder works from the outside in: root and panel first, then the named children
 * with their place and size, and the component that drives the tree last. The names are the
 * contract with those components, which look their widgets up by them, so a renamed child is no
 * longer found. The entry face has one shared builder, used by the list row and the result popup
 * as well as by callers outside.
 */
#include "arena/dark_eye/screens/dark_eye_templates.h"

#include <string>
#include <utility>

#include "arena/dark_eye/dark_eye_cooltime.h"
#include "arena/dark_eye/screens/btn_reward_take.h"
#include "arena/dark_eye/screens/dark_eye_result.h"
#include "arena/dark_eye/screens/dark_eye_reward_standard.h"
#include "arena/dark_eye/screens/dark_eye_reward_take_confirm.h"
#include "arena/dark_eye/screens/dark_eye_select.h"
#include "arena/dark_eye/screens/dark_eye_select_list.h"
#include "arena/dark_eye/screens/dark_eye_stage.h"
#include "arena/dark_eye/screens/dark_eye_start.h"
#include "arena/modes/scene_stage_templates.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"
#include "world_map/stage_select_buttons.h"

namespace ns_dark_eye {
namespace {

using namespace ns_ui::at;
constexpr engine::vec2 CONTENTS_SIZE{1160.0f, 660.0f};
// The width is the contents' 1160 less an EDGE of 20 on both sides; change CONTENTS_SIZE or EDGE
// and this must follow by hand.
constexpr engine::vec2 LIST_SIZE{1120.0f, 150.0f};
constexpr engine::vec2 ROW_SIZE{270.0f, 140.0f};
constexpr engine::vec2 PIC_SIZE{64.0f, 64.0f};
constexpr float EDGE = 20.0f;
constexpr engine::vec2 BUTTON_SIZE{180.0f, 56.0f};
constexpr engine::vec2 STANDARD_ROW_SIZE{520.0f, 60.0f};
constexpr engine::color LIST_GROUND{0.12f, 0.13f, 0.17f, 1.0f};
// The button that opens the reward tiers.
constexpr const char* REWARD_STANDARD_CAPTION = "DARK_EYE_REWARD";

// The rect transform is added at once because callers pin or stretch the new object right after
// getting it.
engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

engine::game_object* text_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor,
                             engine::vec2 in_at, engine::vec2 in_size) {
  engine::game_object* obj = ns_popup::build_text(in_parent, in_name);
  ns_ui::pin_in_parent(*obj, in_anchor, in_at, in_size);
  return obj;
}

// Captioned with the key, or by its name without one.
engine::game_object* button_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor,
                               engine::vec2 in_at, engine::vec2 in_size = BUTTON_SIZE, const char* in_key = nullptr) {
  engine::game_object* obj = in_key ? ns_popup::build_captioned_button(in_parent, in_name, in_key)
                                    : ns_popup::build_button(in_parent, in_name);
  ns_ui::pin_in_parent(*obj, in_anchor, in_at, in_size);
  return obj;
}

// Makes an empty, placed object only. The reward picture is put there later by the component that
// knows the anchor's name, so nothing shows before its refresh.
void pic_anchor(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor, engine::vec2 in_at) {
  ns_ui::pin_in_parent(*child(in_parent, in_name), in_anchor, in_at, PIC_SIZE);
}

// --- the select popup ---------------------------------------------------------------

// One stage: the entry face (a button) with the dark cover, or when
// selected the start face.
void build_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  engine::game_object* normal = ns_popup::build_picture_button(in_root, "btn_normal");
  ns_ui::stretch_over_parent(*normal);
  // The face goes on the button's own object, not on a child: item::init fetches both the button
  // and dark_eye_start from btn_normal, and hiding that object hides both.
  build_dark_eye_start_face(*normal);
  engine::game_object* chooser = child(in_root, "btn_select");
  ns_ui::stretch_over_parent(*chooser);
  engine::game_object* face = child(*chooser, "dark_eye_start");
  // Of the row's height of 140 the face takes the upper 90, which leaves 50 at the foot for the
  // start button, 44 high.
  ns_ui::pin_in_parent(*face, TOP_LEFT, {0.0f, 0.0f}, {ROW_SIZE.x, 90.0f});
  dark_eye_start* start = build_dark_eye_start_face(*face);
  // Has to be a child of btn_select under this very name, as dark_eye_start_lv::start searches its
  // owner for it to hook up the press.
  button_at(*chooser, "btn_start", BOTTOM, {0.0f, 0.0f}, {130.0f, 44.0f});
  chooser->add_component<dark_eye_start_lv>()->set_parts(start);
  engine::game_object* dark = child(in_root, "img_dark");
  ns_ui::stretch_over_parent(*dark);
  dark->add_component<engine::image>()->set_color({0.0f, 0.0f, 0.0f, 0.6f});
  // The cover only darkens: a tap on a covered stage is its face's (which says why it is shut).
  ns_ui::make_decoration(*dark);
  // Added once the children stand. item::init finds them by name and looks only once, so a child
  // made after that call would stay unknown to the row.
  in_root.add_component<select::scene::item>();
}

void build_list(engine::game_object& in_contents) {
  engine::game_object* obj = child(in_contents, "list");
  // The list covers 20 to 170 from the contents' top. The stage panel, 460 high and 20 above the
  // bottom, begins at 660 - 480 = 180, so 10 remain between them.
  ns_ui::pin_in_parent(*obj, TOP_LEFT, {EDGE, -EDGE}, LIST_SIZE);
  // The view's ground, dark behind the chosen stage's face.
  obj->add_component<engine::image>()->set_color(LIST_GROUND);
  auto* view = obj->add_component<select::scene::list>();
  // Names the template the view makes its rows from; it has to be the same constant under which
  // build_row is registered at the end.
  view->templates = {std::string(select::scene::list::ITEM_TEMPLATE)};
  obj->add_component<select::scene::scene_list>()->set_parts(view);
}

void build_reward_take_button(engine::game_object& in_mid) {
  // Its face is the reward's picture and amount.
  engine::game_object* obj = ns_popup::build_picture_button(in_mid, "btn_reward_take");
  // Starts 150 below the top, just under the period text, which ends at 116 + 30 = 146.
  ns_ui::pin_in_parent(*obj, TOP_RIGHT, {0.0f, -150.0f}, {300.0f, 80.0f});
  pic_anchor(*obj, "pic_obj_transform", {0.0f, 0.5f}, {8.0f, 0.0f});
  // In the 300 wide button the picture spans 8 to 72 from the left and this label 82 to 292, so
  // the two don't touch.
  engine::game_object* label = text_at(*obj, "txt_reward", {1.0f, 0.5f}, {-8.0f, 0.0f}, {210.0f, 40.0f});
  obj->add_component<btn_reward_take>()->set_parts(label->get_component<engine::text>());
}

void build_mid(engine::game_object& in_stage) {
  engine::game_object* mid = ns_modes::build_scene_stage_mid(in_stage, CONTENTS_SIZE.x - 2.0f * EDGE);
  // Under the card row: the period beside the reset countdown, the reward button below them.
  engine::game_object* period = text_at(*mid, "txt_period", TOP_RIGHT, {-306.0f, -116.0f}, {210.0f, 30.0f});
  period->add_component<dark_eye_cooltime>()->set_parts(period->get_component<engine::text>());
  build_reward_take_button(*mid);
  // Comes after the reward button, because stage_mid::awake looks btn_reward_take up below this
  // object.
  mid->add_component<select::stage_mid>();
}

void build_stage(engine::game_object& in_contents) {
  engine::game_object* panel = child(in_contents, "stage");
  ns_ui::pin_in_parent(*panel, BOTTOM_LEFT, {EDGE, EDGE}, {CONTENTS_SIZE.x - 2.0f * EDGE, 460.0f});
  build_mid(*panel);
  // The shared builder makes the lower part and calls back with the info tab's object, where the
  // dark eye's own part_info is attached.
  ns_modes::build_scene_stage_btm(*panel,
                                          [](engine::game_object& io_info) { io_info.add_component<select::part_info>(); });
  panel->add_component<select::stage>();
}

void build_panel_root(engine::game_object& in_root, engine::vec2 in_size) {
  ns_popup::build_popup_root(in_root);
  // The panel exists only after build_popup_root, so the two calls can't be swapped. Its size is
  // then set to the one this popup asks for.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, in_size);
}

void build_select(engine::game_object& in_root) {
  build_panel_root(in_root, CONTENTS_SIZE);
  engine::game_object* contents = child(in_root, "contents");
  // Same size and centre as the panel, so offsets from the contents' edges are offsets from the
  // panel's edges too.
  ns_ui::pin_in_parent(*contents, MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  build_list(*contents);
  build_stage(*contents);
  button_at(*contents, "btn_party", BOTTOM_RIGHT, {-EDGE, EDGE});
  // The step of 200 is the button's width of 180 plus a gap of 20 to the party button on its
  // right.
  button_at(*contents, "btn_tactics", BOTTOM_RIGHT, {-EDGE - 200.0f, EDGE});
  // Stands above the party button: 70 is the button height of 56 plus a gap of 14.
  button_at(*contents, "btn_reward_standard", BOTTOM_RIGHT, {-EDGE, EDGE + 70.0f}, BUTTON_SIZE,
            REWARD_STANDARD_CAPTION);
  in_root.add_component<select::dark_eye_select>();
}

// --- the result, reward standard and confirm popups -----------------------------------

void build_result(engine::game_object& in_root) {
  constexpr engine::vec2 SIZE{720.0f, 520.0f};
  constexpr engine::vec2 RESULT_SIZE{400.0f, 60.0f};
  constexpr engine::vec2 DESC_SIZE{500.0f, 70.0f};
  // Narrower than BUTTON_SIZE so that four fit: 4 * 165 + 3 * 8 = 684 within the panel's 720,
  // while a width of 180 would need 744.
  constexpr engine::vec2 ROW_BUTTON{165.0f, BUTTON_SIZE.y};
  constexpr float GAP = 8.0f;
  build_panel_root(in_root, SIZE);
  // The result and its description at the panel's top, the dungeon's face
  // and the reward side by side in its middle, the four buttons along its foot.
  ns_popup::place_on_panel(*ns_popup::build_text(in_root, "txt_result"), (SIZE.x - RESULT_SIZE.x) / 2.0f, EDGE,
                           RESULT_SIZE, SIZE);
  // Begins at 20 + 60 + 8 = 88 from the top and ends at 158, above the middle where the face and
  // the reward stand.
  ns_popup::place_on_panel(*ns_popup::build_text(in_root, "txt_desc"), (SIZE.x - DESC_SIZE.x) / 2.0f,
                           EDGE + RESULT_SIZE.y + GAP, DESC_SIZE, SIZE);
  engine::game_object* face = child(in_root, "dark_eye_start");
  // Centred 160 left of the middle, the 270 wide face spans -295 to -25. The picture on the other
  // side spans 128 to 192, so both stay inside the half width of 360.
  ns_ui::pin_in_parent(*face, MIDDLE, {-160.0f, 0.0f}, {ROW_SIZE.x, 90.0f});
  build_dark_eye_start_face(*face);
  pic_anchor(in_root, "pic_reward_obj_transform", MIDDLE, {160.0f, 0.0f});
  // Centres the row of buttons: (720 - 660 - 24) / 2 = 18. Each step of 173 then gives 18, 191,
  // 364 and 537, and the last one ends at 702.
  float x = (SIZE.x - 4.0f * ROW_BUTTON.x - 3.0f * GAP) / 2.0f;
  for (const auto& [name, key] : {std::pair{"btn_start", "START"}, std::pair{"btn_world_map", "WORLD_MAP"},
                                  std::pair{"btn_battle_stat", "BATTLE_STAT"},
                                  std::pair{"btn_reward_standard", REWARD_STANDARD_CAPTION}}) {
    engine::game_object* button = ns_popup::build_captioned_button(in_root, name, key);
    ns_popup::place_on_panel(*button, x, SIZE.y - EDGE - ROW_BUTTON.y, ROW_BUTTON, SIZE);
    x += ROW_BUTTON.x + GAP;
  }
  in_root.find_child("btn_start")->add_component<map::stage_select::stage::mid::btn_start>();
  in_root.add_component<result::dark_eye_result>();
}

void build_standard_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(STANDARD_ROW_SIZE);
  text_at(in_root, "txt_time", {0.0f, 0.5f}, {10.0f, 0.0f}, {260.0f, 40.0f});
  // In the 520 wide row the time takes 10 to 270, the picture 288 to 352 and the value 390 to 510;
  // widening one needs a look at its neighbour.
  pic_anchor(in_root, "pic_obj_transform", MIDDLE, {60.0f, 0.0f});
  text_at(in_root, "txt_reward_value", {1.0f, 0.5f}, {-10.0f, 0.0f}, {120.0f, 40.0f});
  in_root.add_component<reward_standard::item>();
}

// The ten tiers' rows scroll in a view below the title, all inside the panel.
void build_reward_standard(engine::game_object& in_root) {
  constexpr engine::vec2 SIZE{600.0f, 620.0f};
  constexpr float TITLE_BAND = 80.0f;
  build_panel_root(in_root, SIZE);
  ns_popup::build_close_button(in_root, SIZE);
  constexpr engine::vec2 TITLE_SIZE{400.0f, 50.0f};
  ns_popup::place_on_panel(*text_at(in_root, "txt_title", TOP, {0.0f, 0.0f}, TITLE_SIZE), (SIZE.x - TITLE_SIZE.x) / 2.0f,
                           EDGE, TITLE_SIZE, SIZE);
  engine::game_object* view = child(in_root, "list");
  // The height is 620 - 80 - 20 = 520. Ten rows of 60 need at least 600, so the last ones are
  // reached only by scrolling.
  const engine::vec2 view_size{STANDARD_ROW_SIZE.x, SIZE.y - TITLE_BAND - EDGE};
  ns_popup::place_on_panel(*view, (SIZE.x - view_size.x) / 2.0f, TITLE_BAND, view_size, SIZE);
  ns_ui::make_ground(*view->add_component<engine::image>());
  view->add_component<reward_standard::list>()->templates = {std::string(reward_standard::list::ITEM_TEMPLATE)};
  in_root.add_component<reward_standard::dark_eye_reward_standard>();
}

void build_reward_take_confirm(engine::game_object& in_root) {
  constexpr engine::vec2 SIZE{520.0f, 360.0f};
  build_panel_root(in_root, SIZE);
  ns_popup::build_close_button(in_root, SIZE);
  // Sits above the centre, from 18 to 82, and the reward text below it runs from -10 down to -50.
  pic_anchor(in_root, "pic_reward_obj_transform", MIDDLE, {0.0f, 50.0f});
  text_at(in_root, "txt_reward", MIDDLE, {0.0f, -30.0f}, {420.0f, 40.0f});
  // The take button at the panel's foot, on the panel.
  engine::game_object* take = button_at(in_root, "btn_reward_take", BOTTOM, {0.0f, 0.0f}, BUTTON_SIZE, "REWARD_TAKE");
  // Replaces the place button_at gave it: x = (520 - 180) / 2 = 170 and y = 360 - 56 - 20 = 284,
  // measured on the panel.
  ns_popup::place_on_panel(*take, (SIZE.x - BUTTON_SIZE.x) / 2.0f, SIZE.y - BUTTON_SIZE.y - EDGE, BUTTON_SIZE, SIZE);
  in_root.add_component<dark_eye_reward_take_confirm>();
}

// Ties each popup index to the function that builds its tree; a further popup needs its row here
// to be registered with the rest.
constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::DARK_EYE_SELECT, build_select},
    {ns_popup::popup_enum::index::DARK_EYE_RESULT, build_result},
    {ns_popup::popup_enum::index::DARK_EYE_REWARD_STANDARD, build_reward_standard},
    {ns_popup::popup_enum::index::DARK_EYE_REWARD_TAKE_CONFIRM, build_reward_take_confirm},
};

}  // namespace

dark_eye_start* build_dark_eye_start_face(engine::game_object& io_obj) {
  // A face already built is handed back as it is. Without this a second call would add another
  // name text, anchor and component to the same object.
  if (auto* made = io_obj.get_component<dark_eye_start>()) return made;
  engine::game_object* name = text_at(io_obj, "txt_name", BOTTOM_LEFT, {0.0f, 0.0f}, {ROW_SIZE.x, 30.0f});
  // Copied into a string because a string_view doesn't promise a closing zero. The temporary lives
  // until the call ends, which covers the use of its pointer.
  pic_anchor(io_obj, std::string(dark_eye_start::PIC_ANCHOR).c_str(), TOP_LEFT, {8.0f, -8.0f});
  auto* start = io_obj.add_component<dark_eye_start>();
  start->set_parts(name->get_component<engine::text>());
  return start;
}

int register_dark_eye_templates() {
  return ns_popup::register_popup_builders(BUILDERS) +
         engine::register_template(select::scene::list::ITEM_TEMPLATE, build_row) +
         engine::register_template(reward_standard::list::ITEM_TEMPLATE, build_standard_row);
}

}  // namespace ns_dark_eye
