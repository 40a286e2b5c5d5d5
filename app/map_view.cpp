#include "map_view.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "ui/popup_layers.h"
#include "world_map/map_filter.h"
#include "world_map/map_hud.h"
#include "world_map/map_menu.h"
#include "world_map/map_stat_panel.h"
#include "world_map/map_ui_build.h"
#include "world_map/scene_map.h"

namespace client {

namespace {

constexpr engine::vec2 VIEW_SIZE{1280.0f, 720.0f};
constexpr engine::vec2 MAP_SIZE{6000.0f, 3000.0f};

// The bottom menu: its entries, each with its button "btn", and the marks.
void build_menu(engine::game_object& in_canvas) {
  engine::game_object* bar = engine::create_object("menu", &in_canvas);
  for (const char* name : {"btn_hero", "btn_soldier", "btn_equipment", "btn_card", "btn_trophy", "btn_pick", "btn_shop"}) {
    engine::game_object* entry = engine::create_object(name, bar);
    engine::create_object("btn", entry)->add_component<engine::button>();
  }
  bar->add_component<ns_scene_map::menu>();
  engine::game_object* guild = engine::create_object("menu_guild", &in_canvas);
  guild->add_component<ns_scene_map::menu_guild>();
}

}  // namespace

void build_map() {
  engine::game_object* root = engine::create_object("scene_map");
  root->add_component<engine::canvas>();
  ns_scene_map::build_map_view(*root, VIEW_SIZE, MAP_SIZE);
  engine::game_object* hud_canvas = engine::create_object("obj_canvas_hud", root);
  ns_scene_map::build_hud(*hud_canvas);
  ns_scene_map::build_hud_guild(*hud_canvas);
  ns_scene_map::build_map_filter(*hud_canvas);
  ns_scene_map::build_map_stat(*hud_canvas->find_child("hud"));
  ns_scene_map::build_map_stat_guild(*hud_canvas->find_child("hud_guild"));
  build_menu(*engine::create_object("obj_canvas_menu", root));
  engine::create_object("obj_canvas_goods", root);
  ns_popup::build_popup_layers(root);
  root->add_component<ns_scene_map::scene_map>();
}

}  // namespace client
