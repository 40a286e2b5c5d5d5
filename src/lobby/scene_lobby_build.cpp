#include "lobby/scene_lobby_build.h"

#include <iterator>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/ui_art_frame.h"
#include "engine/ui_button.h"
#include "engine/ui_camera.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/layer_mgr.h"
#include "goods/goods_bar_build.h"
#include "lobby/hud.h"
#include "lobby/scene_lobby.h"
#include "ui/camera_mgr.h"
#include "ui/picture_template.h"
#include "ui/popup_layers.h"
#include "ui/screen_layer.h"
#include "ui/scroll.h"
#include "ui/text_common.h"
#include "ui/tutorial_controller.h"
#include "ui/ui_place.h"

namespace ns_scene_lobby {

namespace {

// The lobby's area in world units: the party stands near its left end,
// which the pan ends on.
constexpr float CAMERA_SIZE = 3.0f;
constexpr float CAMERA_Y = -1.5f;
constexpr float AREA_LEFT = -6.0f;
constexpr float AREA_WIDTH = 24.0f;
constexpr float AREA_HEIGHT = 6.0f;
// The backdrop's pictures: a landscape's width to its height, behind the party's bodies.
constexpr float BACKDROP_ASPECT = 16.0f / 9.0f;
constexpr int BACKDROP_ORDER = -20;

// The HUD buttons: a row along the bottom right, in pixels.
constexpr engine::vec2 BUTTON_SIZE{200.0f, 64.0f};
constexpr float BUTTON_GAP = 16.0f;
constexpr float HELP_BOTTOM = 120.0f;
constexpr int LABEL_FONT_SIZE = 22;
constexpr engine::color BUTTON_COLOR{0.2f, 0.28f, 0.42f, 1.0f};

struct hud_button {
  const char* name;
  const char* label_key;
};
constexpr hud_button BUTTONS[] = {
    {"btn_option", "OPTION"},
    {"btn_party", "PARTY"},
    {"btn_single_mode", "SINGLE_MODE"},
    {"btn_guild_mode", "GUILD_MODE"},
};

engine::text* label(engine::game_object& in_parent, const char* in_name, const char* in_key) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  ns_ui::stretch_over_parent(*obj);
  auto* txt = obj->add_component<engine::text>();
  txt->set_font_size(LABEL_FONT_SIZE);
  txt->set_alignment(engine::text_anchor::middle_center);
  txt->set_raycast_target(false);
  obj->add_component<text_common>()->set_str_lang(in_key);
  return txt;
}

// A box anchored to the bottom right corner, the index-th from the right.
void build_button(engine::game_object& in_hud, const hud_button& in_button, int in_index_from_right) {
  engine::game_object* obj = engine::create_object(in_button.name, &in_hud);
  auto* rt = obj->add_component<engine::rect_transform>();
  rt->set_anchor_min({1.0f, 0.0f});
  rt->set_anchor_max({1.0f, 0.0f});
  rt->set_pivot({1.0f, 0.0f});
  rt->set_size_delta(BUTTON_SIZE);
  const float x = -BUTTON_GAP - static_cast<float>(in_index_from_right) * (BUTTON_SIZE.x + BUTTON_GAP);
  rt->set_anchored_position({x, BUTTON_GAP});
  auto* box = obj->add_component<engine::image>();
  box->set_raycast_target(true);
  box->set_color(BUTTON_COLOR);
  obj->add_component<engine::art_frame>()->set_picture(engine::frame_picture::BUTTON, engine::frame_picture::BUTTON_DISABLED);
  obj->add_component<engine::button>();
  label(*obj, "txt", in_button.label_key);
}

void build_hud(engine::game_object* in_canvas) {
  engine::game_object* root = engine::create_object("hud", in_canvas);
  ns_ui::stretch_over_parent(*root);
  constexpr int COUNT = static_cast<int>(std::size(BUTTONS));
  for (int i = 0; i < COUNT; ++i) build_button(*root, BUTTONS[i], COUNT - 1 - i);
  engine::game_object* help = engine::create_object("txt_help", root);
  auto* rt = help->add_component<engine::rect_transform>();
  rt->set_anchor_min({0.5f, 0.0f});
  rt->set_anchor_max({0.5f, 0.0f});
  rt->set_size_delta({600.0f, 40.0f});
  rt->set_anchored_position({0.0f, HELP_BOTTOM});
  auto* txt = help->add_component<engine::text>();
  txt->set_font_size(LABEL_FONT_SIZE);
  txt->set_alignment(engine::text_anchor::middle_center);
  txt->set_raycast_target(false);
  root->add_component<hud>();
}

engine::camera* build_camera(engine::game_object* in_root) {
  engine::game_object* parent = engine::create_object("camera_parent", in_root);
  parent->set_tag(ns_camera::camera_mgr::TAG_CAMERA_PARENT);
  engine::game_object* camera = engine::create_object("main_camera", parent);
  camera->set_tag(engine::camera::MAIN_TAG);
  camera->set_position({0.0f, CAMERA_Y, 0.0f});
  auto* made = camera->add_component<engine::camera>();
  made->set_orthographic_size(CAMERA_SIZE);
  return made;
}

engine::box_collider* build_area(engine::game_object* in_root) {
  engine::game_object* area = engine::create_object("scroll_area", in_root);
  area->set_position({AREA_LEFT + AREA_WIDTH * 0.5f, CAMERA_Y, 0.0f});
  auto* collider = area->add_component<engine::box_collider>();
  collider->set_size({AREA_WIDTH, AREA_HEIGHT, 1.0f});
  return collider;
}

void build_popup_canvas(engine::game_object* in_root) {
  // A screen-wide holder; each popup layer in it sorts on its own layer.
  ns_popup::build_popup_layers(ns_ui::make_layer(in_root, "obj_canvas_popup", layer_mgr::RESULT));
}

}  // namespace

void build_scene_lobby() {
  engine::game_object* root = engine::create_object(ROOT_NAME);
  // Nothing wakes before every part is set.
  root->set_active(false);
  engine::camera* camera = build_camera(root);
  engine::box_collider* area = build_area(root);
  ns_ui::build_backdrop(*root, "backdrop", BACKDROP_PICTURE, {AREA_LEFT + AREA_WIDTH * 0.5f, CAMERA_Y},
                        {AREA_WIDTH, AREA_HEIGHT}, BACKDROP_ASPECT, std::nullopt, BACKDROP_ORDER);
  engine::create_object(scene_lobby::UNITS_NAME, root);
  build_hud(ns_ui::make_layer(root, "obj_canvas_hud", layer_mgr::HUD));
  // Over the popups that show it, as on the world map: a hero's management
  // shows its costs beside the amounts.
  ns_goods::build_goods_bar(*ns_ui::make_layer(root, "obj_canvas_goods", layer_mgr::GOODS));
  // The guild register popup opened from the HUD plays the direct joining talk over it.
  ns_tutorial::attach_tutorial(*root, *ns_ui::make_layer(root, "obj_canvas_tutorial", layer_mgr::TUTORIAL));
  build_popup_canvas(root);
  root->add_component<ns_scroll::scroll>(area, camera);
  root->add_component<scene_lobby>();
  root->set_active(true);
}

}  // namespace ns_scene_lobby
