#include "battle/stage_battle/scene_game_build.h"

#include <string>

#include "battle/controls/battle_controls.h"
#include "battle/controls/tactics_move.h"
#include "battle/frame/boss_gauge.h"
#include "battle/frame/game_start.h"
#include "battle/frame/press_key_help.h"
#include "battle/frame/stage.h"
#include "battle/frame/ui_scene.h"
#include "battle/stage_battle/auto_stage_stop.h"
#include "battle/stage_battle/hud.h"
#include "battle/stage_battle/scene_game.h"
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
#include "engine/ui_canvas.h"
#include "engine/ui_graphic.h"
#include "ui/camera_mgr.h"
#include "ui/popup_layers.h"
#include "ui/scroll.h"
#include "units/unit_mgr.h"

namespace ns_scene_game {

namespace {

constexpr float APPEAR_WIDTH = 4.0f;
constexpr float APPEAR_HEIGHT = 2.0f;

engine::text* text(engine::game_object* in_parent, std::string_view in_name) {
  return engine::create_object(in_name, in_parent)->add_component<engine::text>();
}

engine::camera* build_camera(engine::game_object* in_root) {
  engine::game_object* parent = engine::create_object("camera_parent", in_root);
  parent->set_tag(ns_camera::camera_mgr::TAG_CAMERA_PARENT);
  engine::game_object* camera = engine::create_object("main_camera", parent);
  camera->set_tag("MainCamera");
  return camera->add_component<engine::camera>();
}

engine::box_collider* build_battlefield(engine::game_object* in_root) {
  engine::game_object* field = engine::create_object("field_root", in_root);
  field->set_tag("field_root");
  field->set_position({FIELD_WIDTH * 0.5f, 0.0f, 0.0f});
  auto* collider = field->add_component<engine::box_collider>();
  collider->set_size({FIELD_WIDTH, FIELD_HEIGHT, 1.0f});
  engine::create_object("appear_rect", field)
      ->add_component<engine::box_collider>()
      ->set_size({APPEAR_WIDTH, APPEAR_HEIGHT, 1.0f});
  return collider;
}

void build_lists(engine::game_object* in_root) {
  engine::create_object("bullets", in_root)->add_component<ns_bullet::bullet_list>();
  engine::create_object("skill_objs", in_root)->add_component<ns_skill_obj::skill_obj_list>();
  engine::game_object* effects = engine::create_object("effects", in_root);
  engine::create_object("effect_list", effects)->add_component<ns_effect::effect_list>();
  engine::create_object("particle_list", effects)->add_component<ns_particle::particle_list>();
  engine::create_object("damage_list", effects)->add_component<ns_effect::damage_effect_list>();
  engine::create_object("kill_list", effects)->add_component<ns_effect::kill_string_list>();
  engine::create_object("weather", effects)->add_component<ns_particle::particle_world>();
}

// The HUD's parts; the controls' buttons join it under "controls".
void build_hud(engine::game_object* in_canvas) {
  engine::game_object* root = engine::create_object("hud", in_canvas);
  auto* view = root->add_component<hud>();
  ns_scene_ingame::hud_abstract::parts parts;
  engine::game_object* banner = engine::create_object("stage", root);
  parts.stage_banner = banner->add_component<ns_scene_ingame::stage>();
  parts.stage_banner->set_parts(engine::create_object("img_type", banner)->add_component<engine::image>(),
                                text(banner, "txt_name"));
  parts.txt_fps = text(root, "txt_fps");
  parts.txt_deubg = text(root, "txt_debug");
  parts.txt_clear = text(root, "txt_clear");
  parts.txt_fail = text(root, "txt_fail");
  parts.txt_battle_time = text(root, "txt_battle_time");
  parts.obj_bomb_time = engine::create_object("obj_bomb_time", root);
  parts.txt_bomb_time = text(parts.obj_bomb_time, "txt_bomb_time");
  engine::game_object* start = engine::create_object("start", root);
  parts.start = start->add_component<ns_scene_ingame::ui::game_start>();
  parts.start->set_txt_stage(text(start, "txt_stage"));
  parts.btn_give_up = engine::create_object("btn_give_up", root);
  parts.btn_give_up->add_component<engine::button>();
  // The movement selector is also the HUD's movement panel.
  const ns_scene_ingame::battle_controls controls =
      ns_scene_ingame::build_battle_controls(*engine::create_object("controls", root), {});
  parts.tactics_move = controls.move ? controls.move->owner() : engine::create_object("tactics_move", root);
  view->set_parts(parts);
  engine::game_object* help = engine::create_object("press_key_help", root);
  auto* help_part = help->add_component<ns_scene_ingame::press_key_help>();
  help_part->set_txt(text(help, "txt"));
  view->set_press_key_help(help_part);
  engine::game_object* stop = engine::create_object("btn_auto_stage_stop", root);
  stop->add_component<engine::button>();
  stop->add_component<auto_stage_stop>();
}

void build_boss_gauge(engine::game_object& io_root) {
  auto* gauge = io_root.add_component<ns_scene_ingame::boss_gauge>();
  ns_scene_ingame::boss_gauge::parts parts;
  parts.img_gauge_bg = engine::create_object("img_gauge_bg", &io_root)->add_component<engine::image>();
  parts.img_gauge = engine::create_object("img_gauge", &io_root)->add_component<engine::image>();
  parts.txt_name = text(&io_root, "txt_name");
  parts.txt_hp = text(&io_root, "txt_hp");
  gauge->set_parts(parts);
}

}  // namespace

void register_scene_game_templates() {
  if (!engine::has_template(PREFAB_BOSS_GAUGE)) engine::register_template(PREFAB_BOSS_GAUGE, build_boss_gauge);
}

void build_scene_game() {
  register_scene_game_templates();
  engine::game_object* root = engine::create_object(scene_game::ROOT_NAME);
  // Nothing wakes before every part is set.
  root->set_active(false);
  engine::camera* camera = build_camera(root);
  engine::box_collider* battlefield = build_battlefield(root);
  engine::game_object* bg = engine::create_object("bg", root);
  engine::game_object* field = engine::create_object("field", root);
  ns_unit::unit_mgr::instance().set_parent_transform(engine::create_object("units", root));
  build_lists(root);
  engine::game_object* canvas = engine::create_object("obj_canvas_hud", root);
  canvas->add_component<engine::canvas>();
  build_hud(canvas);
  engine::create_object("ui_top", canvas)->set_tag(ns_scene_ingame::ui_scene::UI_TOP_TAG);
  engine::game_object* menu = engine::create_object("menu", canvas);
  ns_popup::build_popup_layers(root);
  root->add_component<ns_scroll::scroll>(battlefield, camera);
  auto* scene = root->add_component<scene_game>();
  scene->set_menu(menu);
  scene->set_bg_transform(bg);
  scene->set_field_transform(field);
  scene->set_prefab_boss_gauge(std::string(PREFAB_BOSS_GAUGE));
  root->set_active(true);
}

}  // namespace ns_scene_game
