#include "battle/stage_battle/battle_scene_build.h"

#include <string>
#include <utility>

#include "battle/controls/battle_controls.h"
#include "battle/controls/tactics_move.h"
#include "battle/frame/boss_gauge.h"
#include "battle/frame/game_start.h"
#include "battle/frame/hud_abstract.h"
#include "battle/frame/press_key_help.h"
#include "battle/frame/scene_ingame_abstract.h"
#include "battle/frame/sleep_overlay.h"
#include "battle/frame/stage.h"
#include "battle/frame/ui_scene.h"
#include "combat/bullet_list.h"
#include "combat/effect_list.h"
#include "combat/floating_text_list.h"
#include "combat/particle_list.h"
#include "combat/particle_world.h"
#include "combat/skill_obj_list.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_camera.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "frame/layer_mgr.h"
#include "ui/camera_mgr.h"
#include "ui/click_bg.h"
#include "ui/popup_layers.h"
#include "ui/popup_templates.h"
#include "ui/screen_layer.h"
#include "ui/scroll.h"
#include "ui/scroll_auto.h"
#include "ui/text_common.h"
#include "ui/tutorial_controller.h"
#include "ui/ui_place.h"
#include "units/unit_mgr.h"

namespace ns_scene_game {

namespace {

constexpr float APPEAR_WIDTH = 4.0f;
constexpr float APPEAR_HEIGHT = 2.0f;
// The HUD's places: the clock at the top's middle, the stage's banner top
// left, the mode's buttons top right, the controls and the card hand at the
// bottom, the help at the bottom's middle, the outcome texts in the middle.
using namespace ns_ui::at;
constexpr float EDGE = 16.0f;
constexpr engine::vec2 HUD_BUTTON_SIZE{160.0f, 48.0f};
// Right of my side's hero column (at the left edge, 92 wide).
constexpr float CARD_HAND_LEFT = 120.0f;
// The skip hint's top: below the clock and the bomb count-down.
constexpr float HELP_TOP = -EDGE - 100.0f;
constexpr const char* PREFAB_DAMAGE_NUMBER = "effect/damage_number";
constexpr const char* PREFAB_KILL_STRING = "effect/kill_string";
// World units a second of game time the camera follows the front at: twice
// a unit's walk, so it catches up after the opening sweep and keeps up with
// a charge.
constexpr float CAMERA_FOLLOW_SPEED = 2.0f;

// A floating text's rectangle in hundredths of a world unit, as a world-space canvas would be.
constexpr float FLOATING_TEXT_SCALE = 0.01f;
constexpr engine::vec2 FLOATING_TEXT_SIZE{200.0f, 40.0f};
constexpr int FLOATING_TEXT_FONT = 24;

engine::text* text(engine::game_object* in_parent, std::string_view in_name) {
  return engine::create_object(in_name, in_parent)->add_component<engine::text>();
}

// A text pinned in its parent at a size and font size.
engine::text* placed_text(engine::game_object* in_parent, std::string_view in_name, engine::vec2 in_anchor,
                          engine::vec2 in_offset, engine::vec2 in_size, int in_font_size) {
  engine::text* out = text(in_parent, in_name);
  ns_ui::pin_in_parent(*out->owner(), in_anchor, in_offset, in_size);
  out->set_font_size(in_font_size);
  out->set_raycast_target(false);
  return out;
}

// A label over the whole button showing the text of a language key.
void add_caption(engine::game_object& io_button, std::string_view in_key) {
  engine::text* label = text(&io_button, "txt");
  ns_ui::stretch_over_parent(*label->owner());
  label->set_raycast_target(false);
  label->owner()->add_component<text_common>()->set_str_lang(in_key);
}

// A button with its box, pinned in its parent.
engine::game_object* placed_button(engine::game_object* in_parent, std::string_view in_name, engine::vec2 in_anchor,
                                   engine::vec2 in_offset) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  ns_ui::pin_in_parent(*obj, in_anchor, in_offset, HUD_BUTTON_SIZE);
  ns_popup::build_button_face(*obj);
  obj->add_component<engine::button>();
  return obj;
}

engine::camera* build_camera(engine::game_object* in_root) {
  engine::game_object* parent = engine::create_object("camera_parent", in_root);
  parent->set_tag(ns_camera::camera_mgr::TAG_CAMERA_PARENT);
  engine::game_object* camera = engine::create_object("main_camera", parent);
  camera->set_tag("MainCamera");
  return camera->add_component<engine::camera>();
}

engine::box_collider* build_battlefield(engine::game_object* in_root, float in_width) {
  engine::game_object* field = engine::create_object("field_root", in_root);
  field->set_tag("field_root");
  field->set_position({in_width * 0.5f, 0.0f, 0.0f});
  auto* collider = field->add_component<engine::box_collider>();
  collider->set_size({in_width, FIELD_HEIGHT, 1.0f});
  engine::game_object* appear = engine::create_object("appear_rect", field);
  appear->set_local_position({(FIELD_WIDTH - in_width) * 0.5f, 0.0f, 0.0f});
  appear->add_component<engine::box_collider>()->set_size({APPEAR_WIDTH, APPEAR_HEIGHT, 1.0f});
  return collider;
}

// A floating text: the component, its scaled node and the world-space text under it.
template <class Floating>
void build_floating_text(engine::game_object& io_root) {
  auto* floating = io_root.add_component<Floating>();
  engine::game_object* node = engine::create_object("node", &io_root);
  node->add_component<engine::rect_transform>()->set_size_delta({0.0f, 0.0f});
  engine::game_object* label = engine::create_object("txt", node);
  label->add_component<engine::rect_transform>()->set_size_delta(FLOATING_TEXT_SIZE);
  label->set_local_scale({FLOATING_TEXT_SCALE, FLOATING_TEXT_SCALE, 1.0f});
  auto* txt = label->add_component<engine::text>();
  txt->set_font_size(FLOATING_TEXT_FONT);
  txt->set_raycast_target(false);
  floating->set_transform(node);
  floating->set_text(txt);
}

// Where each control stands in the grid at the screen's bottom right:
// columns counted from the right edge, rows from the bottom. The fight is
// drawn from ground units' feet (about 30% up the screen) to sky units'
// heads near the top, so the HUD keeps to the band below it. The joker's
// tiles run left of it along the bottom row, under the card hand's band.
struct control_place {
  std::string_view name;
  int column;
  int row;
};
constexpr control_place CONTROL_PLACES[] = {
    {"speed_change", 0, 0},  {"joker", 1, 0},          {"skill_control", 0, 1}, {"scroll_control", 1, 1},
    {"tactics_attack", 0, 2}, {"tactics_move", 1, 2}, {"sleep_mode", 2, 1},
};
constexpr float CONTROL_GAP = 8.0f;

engine::vec2 control_offset(std::string_view in_name, int& io_spare_column) {
  int column = -1, row = 0;
  for (const control_place& place : CONTROL_PLACES)
    if (place.name == in_name) column = place.column, row = place.row;
  // A control without a place of its own takes the next column of the bottom row.
  if (column < 0) column = io_spare_column++;
  return {-EDGE - static_cast<float>(column) * (HUD_BUTTON_SIZE.x + CONTROL_GAP),
          EDGE + static_cast<float>(row) * (HUD_BUTTON_SIZE.y + CONTROL_GAP)};
}

// The battle's controls in their grid at the bottom right.
void place_controls(engine::game_object& io_controls) {
  int spare_column = 3;
  for (engine::game_object* obj : io_controls.children()) {
    ns_ui::pin_in_parent(*obj, BOTTOM_RIGHT, control_offset(obj->name(), spare_column), HUD_BUTTON_SIZE);
  }
}

std::function<void(engine::game_object&)>& hero_bar_builder() {
  static std::function<void(engine::game_object&)> builder;
  return builder;
}

// The HUD's parts; the controls' buttons join it under "controls".
void build_hud(engine::game_object* in_canvas, const battle_scene_parts& in_parts) {
  engine::game_object* root = engine::create_object("hud", in_canvas);
  ns_ui::stretch_over_parent(*root);
  ns_scene_ingame::hud_abstract* view = in_parts.add_hud(*root);
  // Under every part of the HUD: a tap beside an open tactic list or joker pick closes it.
  build_click_bg(*root, *view);
  ns_scene_ingame::hud_abstract::parts parts;
  engine::game_object* banner = engine::create_object("stage", root);
  ns_ui::pin_in_parent(*banner, TOP_LEFT, {EDGE, -EDGE}, {360.0f, 56.0f});
  parts.stage_banner = banner->add_component<ns_scene_ingame::stage>();
  engine::image* type_picture = engine::create_object("img_type", banner)->add_component<engine::image>();
  ns_ui::pin_in_parent(*type_picture->owner(), {0.0f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f});
  engine::text* stage_name = placed_text(banner, "txt_name", {0.0f, 0.5f}, {64.0f, 0.0f}, {296.0f, 56.0f}, 24);
  stage_name->set_alignment(engine::text_anchor::middle_left);
  parts.stage_banner->set_parts(type_picture, stage_name);
  parts.txt_fps = placed_text(root, "txt_fps", BOTTOM_LEFT, {EDGE, EDGE}, {200.0f, 24.0f}, 14);
  parts.txt_deubg = placed_text(root, "txt_debug", BOTTOM_LEFT, {EDGE, EDGE + 28.0f}, {400.0f, 24.0f}, 14);
  parts.txt_clear = placed_text(root, "txt_clear", MIDDLE, {0.0f, 80.0f}, {600.0f, 80.0f}, 48);
  parts.txt_fail = placed_text(root, "txt_fail", MIDDLE, {0.0f, 80.0f}, {600.0f, 80.0f}, 48);
  parts.txt_battle_time = placed_text(root, "txt_battle_time", TOP, {0.0f, -EDGE}, {240.0f, 48.0f}, 36);
  parts.obj_bomb_time = engine::create_object("obj_bomb_time", root);
  ns_ui::pin_in_parent(*parts.obj_bomb_time, TOP, {0.0f, -EDGE - 52.0f}, {240.0f, 36.0f});
  parts.txt_bomb_time = placed_text(parts.obj_bomb_time, "txt_bomb_time", MIDDLE, {0.0f, 0.0f}, {240.0f, 36.0f}, 24);
  engine::game_object* start = engine::create_object("start", root);
  ns_ui::pin_in_parent(*start, MIDDLE, {0.0f, 0.0f}, {600.0f, 100.0f});
  parts.start = start->add_component<ns_scene_ingame::ui::game_start>();
  parts.start->set_txt_stage(placed_text(start, "txt_stage", MIDDLE, {0.0f, 0.0f}, {600.0f, 100.0f}, 40));
  // The give-up button never shows: the option button, in the same corner, asks the give-up question.
  parts.btn_give_up = placed_button(root, "btn_give_up", TOP_RIGHT, {-EDGE, -EDGE});
  engine::game_object* option = placed_hud_button(root, "btn_option", 0, "OPTION");
  option->get_component<engine::button>()->add_on_click([view] { view->onOptionClick(); });
  // The movement selector is also the HUD's movement panel.
  engine::game_object* controls_root = engine::create_object("controls", root);
  ns_ui::stretch_over_parent(*controls_root);
  const ns_scene_ingame::battle_controls controls = ns_scene_ingame::build_battle_controls(*controls_root, in_parts.controls);
  parts.tactics_move = controls.move ? controls.move->owner() : engine::create_object("tactics_move", root);
  place_controls(*controls_root);
  view->set_parts(parts);
  // Under the clock and the bomb count-down, clear of the controls and the joker's tiles along the bottom.
  engine::game_object* help = engine::create_object("press_key_help", root);
  ns_ui::pin_in_parent(*help, TOP, {0.0f, HELP_TOP}, {700.0f, 32.0f});
  auto* help_part = help->add_component<ns_scene_ingame::press_key_help>();
  help_part->set_txt(placed_text(help, "txt", MIDDLE, {0.0f, 0.0f}, {700.0f, 32.0f}, 18));
  if (in_parts.add_hud_widgets) in_parts.add_hud_widgets(*root, *view, help_part);
  build_card_hand(root);
  build_hero_bar(root);
}

// The boss's bar under the skip hint, across the top's middle: the name
// over a framed bar, the HP over the bar's middle. The bar's pictures: the
// empty bar, then one colour for each third of the HP.
void build_boss_gauge(engine::game_object& io_root) {
  constexpr engine::vec2 SIZE{600.0f, 64.0f};
  constexpr float NAME_HEIGHT = 24.0f;
  constexpr float FRAME = 3.0f;
  constexpr const char* BAR_PICTURES[] = {"ingame-boss_gauge-0", "ingame-boss_gauge-1", "ingame-boss_gauge-2",
                                          "ingame-boss_gauge-3"};
  ns_ui::pin_in_parent(io_root, TOP, {0.0f, HELP_TOP - 40.0f}, SIZE);
  auto* gauge = io_root.add_component<ns_scene_ingame::boss_gauge>();
  ns_scene_ingame::boss_gauge::parts parts;
  parts.txt_name = placed_text(&io_root, "txt_name", TOP_LEFT, {0.0f, 0.0f}, {SIZE.x, NAME_HEIGHT}, 18);
  parts.txt_name->set_alignment(engine::text_anchor::middle_left);
  engine::game_object* frame = engine::create_object("frame", &io_root);
  ns_ui::pin_in_parent(*frame, BOTTOM, {0.0f, 0.0f}, {SIZE.x, SIZE.y - NAME_HEIGHT});
  engine::image* edge = frame->add_component<engine::image>();
  edge->set_color({0.05f, 0.05f, 0.07f, 1.0f});
  edge->set_raycast_target(false);
  const engine::vec2 bar{SIZE.x - 2.0f * FRAME, SIZE.y - NAME_HEIGHT - 2.0f * FRAME};
  for (engine::image** layer : {&parts.img_gauge_bg, &parts.img_gauge}) {
    engine::game_object* obj = engine::create_object(layer == &parts.img_gauge ? "img_gauge" : "img_gauge_bg", frame);
    ns_ui::pin_in_parent(*obj, MIDDLE, {0.0f, 0.0f}, bar);
    *layer = obj->add_component<engine::image>();
    (*layer)->set_raycast_target(false);
  }
  parts.img_gauge->set_type(engine::image_type::filled);
  parts.img_gauge->set_fill_method(engine::fill_method::horizontal);
  parts.txt_hp = placed_text(frame, "txt_hp", MIDDLE, {0.0f, 0.0f}, bar, 16);
  const ns_atlas::atlas_mgr& atlas = ns_atlas::atlas_mgr::instance();
  for (const char* name : BAR_PICTURES)
    if (engine::sprite_ptr picture = atlas.get_sprite(ns_atlas::atlas_enum::COMMON, name))
      parts.tex_items.push_back(std::move(picture));
  gauge->set_parts(parts);
}

std::function<void(engine::game_object&)>& card_hand_builder() {
  static std::function<void(engine::game_object&)> builder;
  return builder;
}

std::function<void(engine::game_object&)>& menu_builder() {
  static std::function<void(engine::game_object&)> builder;
  return builder;
}

// The menu the results show stands over the result popups and under the
// screens its buttons open, on a canvas of its own.
engine::game_object* build_menu(engine::game_object* in_root) {
  engine::game_object* menu = engine::create_object("menu", ns_ui::make_layer(in_root, "obj_canvas_menu", layer_mgr::MENU));
  // Hidden until a result shows it: under the loading screen a tap would open its screens mid-battle.
  menu->set_active(false);
  if (!menu_builder()) return menu;
  ns_ui::stretch_over_parent(*menu);
  menu_builder()(*menu);
  return menu;
}

}  // namespace

void build_battle_lists(engine::game_object* in_root) {
  engine::create_object("bullets", in_root)->add_component<ns_bullet::bullet_list>();
  engine::create_object("skill_objs", in_root)->add_component<ns_skill_obj::skill_obj_list>();
  engine::game_object* effects = engine::create_object("effects", in_root);
  engine::create_object("effect_list", effects)->add_component<ns_effect::effect_list>();
  engine::create_object("particle_list", effects)->add_component<ns_particle::particle_list>();
  engine::create_object("damage_list", effects)
      ->add_component<ns_effect::damage_effect_list>()
      ->set_template(PREFAB_DAMAGE_NUMBER);
  engine::create_object("kill_list", effects)->add_component<ns_effect::kill_string_list>()->set_template(PREFAB_KILL_STRING);
  engine::create_object("weather", effects)->add_component<ns_particle::particle_world>();
}

// The hand stands at the foot of the screen, right of the hero column and
// above the joker's tiles and the help line.
void build_card_hand(engine::game_object* in_hud) {
  if (!card_hand_builder()) return;
  engine::game_object* hand = engine::create_object("card_hand", in_hud);
  ns_ui::pin_in_parent(*hand, BOTTOM_LEFT, {CARD_HAND_LEFT, EDGE + 56.0f}, {460.0f, 140.0f});
  card_hand_builder()(*hand);
}

// The layer the tutorial overlay is made in, and its controller.
void build_tutorial_layer(engine::game_object* in_root) {
  // Over the HUD and the popups, so a guide shows over the popup it points into.
  ns_tutorial::attach_tutorial(*in_root, *ns_ui::make_layer(in_root, "obj_canvas_tutorial", layer_mgr::TUTORIAL));
}

void build_hero_bar(engine::game_object* in_hud) {
  if (hero_bar_builder() && in_hud != nullptr) hero_bar_builder()(*in_hud);
}

void register_scene_game_templates() {
  if (!engine::has_template(PREFAB_BOSS_GAUGE)) engine::register_template(PREFAB_BOSS_GAUGE, build_boss_gauge);
  if (!engine::has_template(PREFAB_DAMAGE_NUMBER))
    engine::register_template(PREFAB_DAMAGE_NUMBER, build_floating_text<ns_effect::damage_effect>);
  if (!engine::has_template(PREFAB_KILL_STRING))
    engine::register_template(PREFAB_KILL_STRING, build_floating_text<ns_effect::kill_string>);
}

void set_card_hand_builder(std::function<void(engine::game_object& io_hand)> in_builder) {
  card_hand_builder() = std::move(in_builder);
}

void set_menu_builder(std::function<void(engine::game_object& io_menu)> in_builder) {
  menu_builder() = std::move(in_builder);
}

void set_hero_bar_builder(std::function<void(engine::game_object& io_hud)> in_builder) {
  hero_bar_builder() = std::move(in_builder);
}

engine::game_object* placed_hud_button(engine::game_object* in_parent, std::string_view in_name, int in_row,
                                       std::string_view in_caption) {
  const float top = -EDGE - 56.0f * static_cast<float>(in_row);
  engine::game_object* obj = placed_button(in_parent, in_name, TOP_RIGHT, {-EDGE, top});
  add_caption(*obj, in_caption);
  return obj;
}

void build_battle_scene(const battle_scene_parts& in_parts) {
  register_scene_game_templates();
  engine::game_object* root = engine::create_object(in_parts.root_name);
  // Nothing wakes before every part is set.
  root->set_active(false);
  engine::camera* camera = build_camera(root);
  engine::box_collider* battlefield = build_battlefield(root, in_parts.field_width);
  engine::game_object* bg = engine::create_object("bg", root);
  engine::game_object* field = engine::create_object("field", root);
  ns_unit::unit_mgr::instance().set_parent_transform(engine::create_object("units", root));
  build_battle_lists(root);
  // Fitted now, so the HUD's parts are placed in the screen's rectangle (the
  // canvas itself wakes with the root).
  engine::game_object* canvas = ns_ui::make_layer(root, "obj_canvas_hud", layer_mgr::HUD);
  build_hud(canvas, in_parts);
  engine::create_object("ui_top", canvas)->set_tag(ns_scene_ingame::ui_scene::UI_TOP_TAG);
  engine::game_object* menu = build_menu(root);
  build_tutorial_layer(root);
  // The popups stand in a screen-wide holder of their own, each layer over the HUD's.
  ns_popup::build_popup_layers(ns_ui::make_layer(root, "obj_canvas_popup", layer_mgr::RESULT));
  if (in_parts.controls.sleep) ns_scene_ingame::build_sleep_overlay(*root);
  root->add_component<ns_scroll::scroll>(battlefield, camera);
  root->add_component<ns_scroll::scroll_auto>(camera->owner(), CAMERA_FOLLOW_SPEED);
  ns_scene_ingame::scene_ingame_abstract* scene = in_parts.add_scene(*root);
  scene->set_menu(menu);
  scene->set_bg_transform(bg);
  scene->set_field_transform(field);
  scene->set_prefab_boss_gauge(std::string(PREFAB_BOSS_GAUGE));
  root->set_active(true);
}

}  // namespace ns_scene_game
