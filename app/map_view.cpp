#include "map_view.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_layers.h"
#include "world_map/map_filter.h"
#include "world_map/map_hud.h"
#include "world_map/map_intro.h"
#include "world_map/map_ui.h"
#include "world_map/map_menu.h"
#include "world_map/map_slot_guild.h"
#include "world_map/map_stat_panel.h"
#include "world_map/map_ui_build.h"
#include "world_map/scene_map.h"

namespace client {

namespace {

constexpr engine::vec2 VIEW_SIZE{1280.0f, 720.0f};
constexpr engine::vec2 MAP_SIZE{6000.0f, 3000.0f};
constexpr int INTRO_CRYSTALS = 3;
constexpr int INTRO_HEROES = 7;

// The bottom menu: its entries, each with its button "btn", and the marks.
void build_menu(engine::game_object& in_canvas) {
  engine::game_object* bar = engine::create_object("menu", &in_canvas);
  using kind = ns_scene_map::menu_alarm_kind;
  for (const char* name : {"btn_hero", "btn_soldier", "btn_equipment", "btn_card", "btn_trophy", "btn_pick", "btn_shop"}) {
    engine::game_object* entry = engine::create_object(name, bar);
    engine::create_object("btn", entry)->add_component<engine::button>();
  }
  ns_scene_map::add_menu_alarm(*bar->find_child("btn_hero"), kind::HERO);
  ns_scene_map::add_menu_alarm(*bar->find_child("btn_equipment"), kind::EQUIPMENT);
  ns_scene_map::add_menu_alarm(*bar->find_child("btn_card"), kind::CARD);
  ns_scene_map::add_menu_alarm(*bar->find_child("btn_pick"), kind::PICK);
  engine::game_object* shop = bar->find_child("btn_shop");
  engine::create_object("obj_free", shop);
  shop->add_component<ns_scene_map::menu_alarm_shop>();
  bar->add_component<ns_scene_map::menu>();
  engine::game_object* guild = engine::create_object("menu_guild", &in_canvas);
  guild->add_component<ns_scene_map::menu_guild>();
  engine::create_object("slot_guild", guild)->add_component<ns_scene_map::slot_guild>();
}

// The intro tutorial's props, hidden until it brings them on.
template <class Props>
void build_intro_props(engine::game_object& in_parent, const char* in_name, int in_count) {
  engine::game_object* root = engine::create_object(in_name, &in_parent);
  for (int i = 0; i < in_count; ++i) engine::create_object("item", root)->add_component<engine::rect_transform>();
  root->add_component<Props>();
}

}  // namespace

void build_map() {
  engine::game_object* root = engine::create_object("scene_map");
  root->add_component<engine::canvas>();
  ns_scene_map::map_ui* view = ns_scene_map::build_map_view(*root, VIEW_SIZE, MAP_SIZE);
  engine::game_object* contents = view->owner()->find_child("scroll/contents");
  build_intro_props<ns_scene_map::intro::crystal>(*contents, "crystal", INTRO_CRYSTALS);
  build_intro_props<ns_scene_map::intro::unit_list>(*root, "unit_list", INTRO_HEROES);
  engine::game_object* hud_canvas = engine::create_object("obj_canvas_hud", root);
  ns_scene_map::build_hud(*hud_canvas);
  ns_scene_map::build_hud_guild(*hud_canvas);
  ns_scene_map::build_map_filter(*hud_canvas);
  ns_scene_map::build_map_stat(*hud_canvas->find_child("hud"));
  ns_scene_map::build_map_stat_guild(*hud_canvas->find_child("hud_guild"));
  build_menu(*engine::create_object("obj_canvas_menu", root));
  ns_scene_map::build_goods_counters(*engine::create_object("obj_canvas_goods", root));
  ns_popup::build_popup_layers(root);
  root->add_component<ns_scene_map::scene_map>();
}

}  // namespace client
