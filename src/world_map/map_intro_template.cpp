#include "world_map/map_intro_template.h"

#include <functional>
#include <string_view>

#include "engine/game_object.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/ui_place.h"
#include "world_map/map_intro.h"

namespace ns_scene_map::intro {

namespace {

constexpr std::string_view LAND_PICTURE = "map_intro-land";
constexpr engine::vec2 LAND_SIZE{60.0f, 60.0f};
// The first crystal and the six the camera visits, spread over the map.
constexpr int CRYSTALS = 7;
constexpr float CRYSTAL_STEP = 700.0f;
constexpr engine::vec2 CRYSTAL_SIZE{90.0f, 130.0f};
constexpr std::string_view CRYSTAL_PICTURE = "map_intro-crystal";
// The heroes: a row of figures where the camera rests while they talk.
constexpr int HEROES = 7;
constexpr float HERO_STEP = 110.0f;
constexpr const char* HERO_SKELETON = "menu_unit";

// Props hidden until the intro brings them on, each given its look; side by
// side a step apart, up and down in turn by in_rise of it.
template <class Props>
void build_props(engine::game_object& in_parent, const char* in_name, int in_count, float in_step, float in_rise,
                 const std::function<void(engine::game_object&)>& in_look) {
  engine::game_object* root = engine::create_object(in_name, &in_parent);
  root->add_component<engine::rect_transform>();
  for (int i = 0; i < in_count; ++i) {
    engine::game_object* item = engine::create_object("item", root);
    auto* rt = item->add_component<engine::rect_transform>();
    const float x = (static_cast<float>(i) - static_cast<float>(in_count - 1) / 2.0f) * in_step;
    rt->set_anchored_position({x, (i % 2 == 0 ? in_rise : -in_rise) * in_step});
    in_look(*item);
  }
  root->add_component<Props>();
}

void look_of_crystal(engine::game_object& io_item) {
  io_item.get_component<engine::rect_transform>()->set_size(CRYSTAL_SIZE);
  auto* picture = io_item.add_component<engine::image>();
  ns_ui::make_common_picture(*picture, CRYSTAL_PICTURE);
  picture->set_raycast_target(false);
}

void look_of_hero(engine::game_object& io_item) {
  auto* figure = io_item.add_component<engine::skeleton_graphic>();
  figure->set_skeleton_data(HERO_SKELETON);
  figure->set_raycast_target(false);
}

}  // namespace

void build_map_intro(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size(LAND_SIZE);
  engine::game_object* land = ns_ui::add_part(in_root, "land");
  land->get_component<engine::rect_transform>()->set_size(LAND_SIZE);
  auto* picture = land->add_component<engine::image>();
  ns_ui::make_common_picture(*picture, LAND_PICTURE);
  picture->set_raycast_target(false);
  build_props<crystal>(in_root, "crystal", CRYSTALS, CRYSTAL_STEP, 0.3f, look_of_crystal);
  build_props<unit_list>(in_root, UNIT_LIST, HEROES, HERO_STEP, 0.0f, look_of_hero);
}

}  // namespace ns_scene_map::intro
