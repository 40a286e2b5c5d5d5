// The HUDs' trees: named buttons the HUD components wire when they wake.
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "world_map/map_hud.h"
#include "world_map/map_menu.h"

namespace ns_scene_map {

namespace {

engine::game_object* button(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  obj->add_component<engine::image>();
  obj->add_component<engine::button>();
  return obj;
}

void common_buttons(engine::game_object& in_root) {
  for (const char* name : {"btn_option", "btn_warehouse", "btn_party", "btn_lobby", "btn_chat", "btn_event",
                           "btn_album", "btn_message", "btn_mission"})
    button(in_root, name);
  add_menu_alarm(*in_root.find_child("btn_warehouse"), menu_alarm_kind::WAREHOUSE);
  add_menu_alarm(*in_root.find_child("btn_message"), menu_alarm_kind::MESSAGE_BOX);
  add_menu_alarm(*in_root.find_child("btn_mission"), menu_alarm_kind::MISSION);
  engine::game_object* board = button(in_root, "btn_guild_board");
  engine::create_object("obj_alarm", board);
  board->add_component<btn_guild_board>();
}

}  // namespace

hud* build_hud(engine::game_object& in_canvas) {
  engine::game_object* root = engine::create_object("hud", &in_canvas);
  common_buttons(*root);
  for (const char* name : {"btn_pvp", "btn_dungeon", "btn_dark_eye", "btn_infinity_tower", "btn_obj_make",
                           "btn_guild", "btn_story"})
    button(*root, name);
  add_menu_alarm(*root->find_child("btn_obj_make"), menu_alarm_kind::OBJ_MAKE);
  button(*root, "obj_current_stage");
  return root->add_component<hud>();
}

hud_guild* build_hud_guild(engine::game_object& in_canvas) {
  engine::game_object* root = engine::create_object("hud_guild", &in_canvas);
  common_buttons(*root);
  button(*root, "btn_story_mode");
  engine::create_object("txt_battle_cooltime", root)->add_component<engine::text>();
  return root->add_component<hud_guild>();
}

}  // namespace ns_scene_map
