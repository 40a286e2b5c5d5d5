/*
 * Builds the object tree of each scripted story scene in code. Each public builder calls
 * build_frame for the common part (camera, field, canvases, tutorial, popups, scene component),
 * which leaves the root inactive. The builder then adds the figures and props of its own scene,
 * hands over those the scene works with, and activates the root as its last step. The names given
 * to roots and canvases matter, because other code looks the objects up by them.
 */
#include "stories/scenes/story_scene_build.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/renderer.h"
#include "engine/ui_camera.h"
#include "engine/ui_event_system.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/layer_mgr.h"
#include "frame/tag_enum.h"
#include "battle/stage_battle/scene_game_build.h"
#include "stories/scenes/cinema_intro/cinema_intro_field.h"
#include "stories/scenes/cinema_intro/cinema_intro_hud.h"
#include "stories/scenes/cinema_intro/scene_story_cinema_intro.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_rect_transform.h"
#include "stories/scenes/scene_story_as_revival_after.h"
#include "stories/scenes/scene_story_as_revival_before.h"
#include "stories/scenes/scene_story_moon.h"
#include "stories/scenes/scene_story_morvelane_1.h"
#include "stories/scenes/scene_story_morvelane_2.h"
#include "stories/scenes/scene_story_note_1.h"
#include "stories/scenes/scene_story_peter_as_1.h"
#include "stories/scenes/scene_story_peter_as_2.h"
#include "ui/camera_mgr.h"
#include "ui/picture_template.h"
#include "ui/popup_layers.h"
#include "ui/popup_templates.h"
#include "ui/screen_layer.h"
#include "ui/scroll.h"
#include "ui/tutorial_controller.h"
#include "ui/tween_alpha.h"
#include "ui/tween_alpha_ui_image.h"
#include "ui/ui_place.h"

namespace ns_scene_story_ingame {

namespace {

// The skeletons of the scenes' figures.
constexpr const char* AARON = "story_aaron";
constexpr const char* NOEL = "story_noel";
constexpr const char* PETER = "story_peter";
constexpr const char* AS = "story_as";
constexpr const char* MEMBER = "story_member";

// A figure: a skeleton at a place of the field.
engine::game_object* figure(engine::game_object* in_parent, const char* in_name, const char* in_skeleton,
                            engine::vec3 in_at) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  obj->set_position(in_at);
  obj->add_component<engine::skeleton_animation>()->set_skeleton_data(in_skeleton);
  return obj;
}

// A prop: a body showing its picture (its stand-in while it has no art), that size, at a place of the field.
engine::game_object* prop(engine::game_object* in_parent, const char* in_name, std::string_view in_sprite,
                          engine::vec3 in_at, engine::vec2 in_size = {1.0f, 1.0f}) {
  // The size goes into the local scale, with depth left at 1, so the default of 1 by 1 leaves the
  // body unscaled. The note and the moon use that default.
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  obj->set_position(in_at);
  obj->set_local_scale({in_size.x, in_size.y, 1.0f});
  ns_ui::make_common_prop(*obj->add_component<engine::sprite_renderer>(), in_sprite);
  return obj;
}

// A group of three members side by side, under one object.
engine::game_object* group(engine::game_object* in_root, float in_x,
                           std::vector<engine::ref<engine::game_object>>* out_members = nullptr) {
  // Callers that need the single members pass out_members; the three are appended in the order
  // unit_1 to unit_3, after whatever the vector already holds. With null only the parent object is
  // given back.
  engine::game_object* units = engine::create_object("obj_units", in_root);
  units->set_position({in_x, 0.0f, 0.0f});
  int at = 0;
  for (const char* name : {"unit_1", "unit_2", "unit_3"}) {
    // at runs 0, 1, 2, so the x values passed are -1.2, 0 and 1.2: the middle member at 0 and the
    // others 1.2 to either side.
    engine::game_object* member = figure(units, name, MEMBER, {(at++ - 1) * 1.2f, 0.0f, 0.0f});
    if (out_members) out_members->emplace_back(member);
  }
  return units;
}

// A line of text across the top of the HUD.
engine::text* notice_text(engine::game_object* in_hud) {
  // Dereferences the HUD, so the caller must have found it. The result is the text component; its
  // object is reached through owner().
  engine::game_object* obj = ns_popup::build_text(*in_hud, "txt_notice");
  ns_ui::pin_in_parent(*obj, ns_ui::at::TOP, {0.0f, -80.0f}, {900.0f, 60.0f});
  return obj->get_component<engine::text>();
}

// A fade that runs once to its end and stays there.
void add_fade_in(engine::game_object* in_obj) {
  // Used for the darkening image and for a notice alike. Duration and end values are not set here,
  // so they stay as the tween has them unless the scene changes them.
  auto* fade = in_obj->add_component<tween_alpha_ui_image>();
  fade->set_is_ping_pong(false);
  fade->set_loop_count(1);
}

// Everything but the figures, with the scene component of type T last; the
// root stays inactive until the caller has set the figures.
template <class T>
T* build_frame(const char* in_root_name, float in_field_left = 0.0f) {
  // The root goes inactive before it gets a child or component, so the tree is put together while
  // switched off. A builder that forgets set_active(true) at its end leaves the whole scene off.
  engine::game_object* root = engine::create_object(in_root_name);
  root->set_active(false);
  engine::game_object* parent = engine::create_object("camera_parent", root);
  parent->set_tag(ns_camera::camera_mgr::TAG_CAMERA_PARENT);
  engine::game_object* camera_obj = engine::create_object("main_camera", parent);
  camera_obj->set_tag("MainCamera");
  auto* camera = camera_obj->add_component<engine::camera>();
  engine::game_object* field_root = engine::create_object("field_root", root);
  // The position is the field's centre, hence the half width. With a left edge of 0 the centre is
  // 10 and the field spans 0 to 20; with -12 the centre is -2 and it spans -12 to 8.
  field_root->set_position({in_field_left + FIELD_WIDTH * 0.5f, 0.0f, 0.0f});
  auto* collider = field_root->add_component<engine::box_collider>();
  collider->set_size({FIELD_WIDTH, FIELD_HEIGHT, 1.0f});
  engine::game_object* bg = engine::create_object("bg", root);
  engine::game_object* field = engine::create_object("field", root);
  // The peter builders look this canvas up again by its name to hang their notices on it, so the
  // name here and there must stay the same.
  engine::game_object* hud = ns_ui::make_layer(root, "obj_canvas_hud", layer_mgr::HUD);
  engine::game_object* menu = engine::create_object("menu", hud);
  // The menu starts hidden; the scene gets it below through set_menu.
  menu->set_active(false);
  // The overlay over the field, the HUD and the popups; the skip question, a
  // common popup, over it.
  ns_tutorial::attach_tutorial(*root, *ns_ui::make_layer(root, "obj_canvas_tutorial", layer_mgr::TUTORIAL));
  ns_popup::build_popup_layers(ns_ui::make_layer(root, "obj_canvas_popup", layer_mgr::RESULT));
  // Takes the collider and the camera as constructor arguments, so both have to be made before it.
  root->add_component<ns_scroll::scroll>(collider, camera);
  // Added after the other components of the frame, so that they are all present on the tree when
  // the scene component is created.
  auto* scene = root->add_component<T>();
  scene->set_menu(menu);
  scene->set_bg_transform(bg);
  scene->set_field_transform(field);
  return scene;
}

// The intro's ground: pieces side by side over the field, the crystal apart.
constexpr int INTRO_FIELD_PIECES = 4;
constexpr float INTRO_PIECE_HEIGHT = 1.0f;
constexpr engine::vec2 INTRO_CRYSTAL_SIZE{0.8f, 1.4f};
// Used for both edges: the button sits 10 in from the left and 10 down from the top.
constexpr float BACK_MARGIN = 10.0f;
constexpr engine::vec2 BACK_SIZE{100.0f, 50.0f};

void build_intro_field(engine::game_object* in_root) {
  engine::game_object* ground = engine::create_object("obj_field", in_root);
  std::vector<engine::game_object*> pieces;
  // 20 / 4 gives pieces 5 wide, centred at 2.5, 7.5, 12.5 and 17.5, so they cover the field from 0
  // to 20 without gaps. Changing the piece count keeps this true.
  const float width = FIELD_WIDTH / INTRO_FIELD_PIECES;
  for (int i = 0; i < INTRO_FIELD_PIECES; ++i)
    pieces.push_back(prop(ground, ("piece_" + std::to_string(i)).c_str(), "story-field_piece",
                          {width * (i + 0.5f), -2.0f, 0.0f}, {width, INTRO_PIECE_HEIGHT}));
  engine::game_object* crystal = prop(ground, "crystal", "story-crystal", {0.0f, 0.0f, 0.0f}, INTRO_CRYSTAL_SIZE);
  // The pieces are handed over from left to right; the vector is moved and not used afterwards.
  // The crystal is passed on its own and is not among them.
  ground->add_component<ns_scene_story_cinema_intro::field>()->set_parts(std::move(pieces), crystal);
}

}  // namespace

void build_scene_story_cinema_intro() {
  // Runs before the battle lists, the card hand and the hero bar are built below.
  ns_scene_game::register_scene_game_templates();
  auto* scene = build_frame<ns_scene_story_cinema_intro::scene_story_cinema_intro>("story_cinema_intro");
  engine::game_object* root = scene->owner();
  scene->set_transform_unit_parent(engine::create_object("units", root));
  ns_scene_game::build_battle_lists(root);
  // A second canvas on the HUD layer beside the frame's obj_canvas_hud. It carries the intro's hud
  // component and holds the cards, the hero bar and the back button.
  engine::game_object* battle_hud = ns_ui::make_layer(root, "obj_canvas_battle", layer_mgr::HUD, 1);
  auto* hud = battle_hud->add_component<ns_scene_story_cinema_intro::hud>();
  ns_scene_game::build_card_hand(battle_hud);
  ns_scene_game::build_hero_bar(battle_hud);
  engine::game_object* back = ns_popup::build_captioned_button(*battle_hud, "btn_back", "EXIT");
  ns_ui::pin_in_parent(*back, ns_ui::at::TOP_LEFT, {BACK_MARGIN, -BACK_MARGIN}, BACK_SIZE);
  // The lambda keeps a plain pointer to hud. That component sits on battle_hud, the parent of this
  // button, so both belong to the same tree.
  back->get_component<engine::button>()->add_on_click([hud] { hud->onBackClick(); });
  hud->set_back(back);
  build_intro_field(root);
  root->set_active(true);
}

void build_scene_story_morvelane_1() {
  auto* scene = build_frame<ns_scene_story_cinema_morvelane_1::scene_story_morvelane_1>("story_morvelane_1");
  engine::game_object* root = scene->owner();
  scene->set_obj_aaron(figure(root, "obj_aaron", AARON, {4.0f, 0.0f, 0.0f}));
  root->set_active(true);
}

// This scene has no figures to set, so the root can be activated straight after the frame is
// built.
void build_scene_story_morvelane_2() {
  auto* scene = build_frame<ns_scene_story_cinema_morvelane_2::scene_story_morvelane_2>("story_morvelane_2");
  scene->owner()->set_active(true);
}

void build_scene_story_note_1() {
  auto* scene = build_frame<ns_scene_story_note_1::scene_story_note_1>("story_note_1");
  engine::game_object* root = scene->owner();
  engine::game_object* units = engine::create_object("obj_units", root);
  // All three members get the same place, unlike those of group(), which stand 1.2 apart.
  for (const char* name : {"unit_1", "unit_2", "unit_3"}) figure(units, name, MEMBER, {0.0f, 0.0f, 0.0f});
  engine::game_object* note = prop(root, "obj_note", "story-note", {3.5f, -1.0f, 0.0f});
  // The tween is present but switched off, so the note does not start fading by itself; it has to
  // be enabled first.
  note->add_component<tween_alpha>()->set_enabled(false);
  scene->set_objects(units, note);
  root->set_active(true);
}

// The walk scene's field: the group and an object of its own nearby.
void build_scene_story_as_revival_before() {
  auto* scene = build_frame<ns_scene_story_as_revival_before::scene_story_as_revival_before>("story_as_revival_before");
  engine::game_object* root = scene->owner();
  // No member list is asked for: this scene gets the group only as one object.
  scene->set_objects(group(root, 0.0f), prop(root, "obj_note", "story-note", {8.0f, -1.0f, 0.0f}));
  root->set_active(true);
}

// The pan's field reaches left of 0, so noel and the group leave along it.
constexpr float REVIVAL_AFTER_FIELD_LEFT = -12.0f;

void build_scene_story_as_revival_after() {
  // The left edge of -12 moves the field to -12 to 8. The group at 0 and noel at 2.5 then have 12
  // units or more of field to their left.
  auto* scene = build_frame<ns_scene_story_as_revival_after::scene_story_as_revival_after>(
      "story_as_revival_after", REVIVAL_AFTER_FIELD_LEFT);
  engine::game_object* root = scene->owner();
  std::vector<engine::ref<engine::game_object>> members;
  // Has to be a statement of its own before set_objects. The members are moved into that call, and
  // the order in which call arguments are evaluated is not fixed, so filling the vector inside it
  // could come too late.
  engine::game_object* units = group(root, 0.0f, &members);
  scene->set_objects(units, figure(root, "obj_noel", NOEL, {2.5f, 0.0f, 0.0f}), std::move(members));
  root->set_active(true);
}

void build_scene_story_moon() {
  auto* scene = build_frame<ns_scene_story_moon::scene_story_moon>("story_moon");
  engine::game_object* root = scene->owner();
  scene->set_obj_units(group(root, 4.0f));
  // Only scenery: the moon is placed 12 to the right of the group and is not handed to the scene.
  prop(root, "moon", "story-moon", {16.0f, 2.0f, 0.0f});
  root->set_active(true);
}

void build_scene_story_peter_as_1() {
  auto* scene = build_frame<ns_scene_story_peter_as_1::scene_story_peter_as_1>("story_peter_as_1");
  engine::game_object* root = scene->owner();
  // The field is 6 high around y 0, so its lower edge is at -3 and peter starts 2 below it. The
  // scene raises him from there.
  scene->set_objects(figure(root, "obj_peter", PETER, {4.0f, -5.0f, 0.0f}), notice_text(root->find_child("obj_canvas_hud")));
  root->set_active(true);
}

void build_scene_story_peter_as_2() {
  auto* scene = build_frame<ns_scene_story_peter_as_2::scene_story_peter_as_2>("story_peter_as_2");
  engine::game_object* root = scene->owner();
  engine::game_object* hud = root->find_child("obj_canvas_hud");
  engine::game_object* dark = engine::create_object("img_dark", hud);
  ns_ui::stretch_over_parent(*dark);
  auto* dark_image = dark->add_component<engine::image>();
  // Black with alpha 0, so the image hides nothing until the fade added below raises its alpha.
  dark_image->set_color({0.0f, 0.0f, 0.0f, 0.0f});
  add_fade_in(dark);
  // Made after the dark image, which makes it the later child of the same HUD canvas.
  engine::text* notice = notice_text(hud);
  add_fade_in(notice->owner());
  // The order is peter, as, image, notice. The two figures share one type, as swapped arguments
  // would still compile.
  scene->set_objects(figure(root, "obj_peter", PETER, {3.0f, -1.0f, 0.0f}), figure(root, "obj_as", AS, {6.0f, -1.0f, 0.0f}),
                     dark_image, notice);
  root->set_active(true);
}

}  // namespace ns_scene_story_ingame
