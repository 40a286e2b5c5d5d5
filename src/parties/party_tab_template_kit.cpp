/*
 * Assembles the object trees for the tabs' templates and lays out their grid frame and control
 * panel. Image nodes and containers start from node, which gives the new object its rectangle
 * first, while texts and buttons come from the popup builders. Offsets count upwards, so a
 * distance below the top edge is passed as a negative y. The panel starts with control_contents,
 * whose result the other place_control functions fill, and place_control_info returns its lower
 * edge as a starting point for what follows.
 */
#include "parties/party_tab_template_kit.h"

#include <memory>

#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_party::tab_template {

namespace {
// Besides the picture itself, the panel depends on this size: the info block starts 16 below its
// height, so a change moves that block too.
constexpr engine::vec2 PORTRAIT_SIZE{100.0f, 100.0f};
constexpr const char* SPRITE_SHEET = "atlas/general/common/common";
constexpr engine::color CONTROL_COLOR{0.12f, 0.13f, 0.18f, 0.95f};
// The info lines are long ("Lv.2 / 2★ / Awakening 0 / Transcendence 0 / Gold
// awakening 0"): a smaller font keeps them inside the panel's width.
constexpr int INFO_FONT_SIZE = 11;
// Height reserved for each info line. It has to stay above INFO_FONT_SIZE, or the lines outgrow
// the block and reach what is placed below it.
constexpr float INFO_LINE = 16.0f;
}  // namespace

engine::game_object* node(engine::game_object* in_parent, const char* in_name, engine::vec2 in_size) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  obj->add_component<engine::rect_transform>()->set_size_delta(in_size);
  return obj;
}

engine::image* image_node(engine::game_object* in_parent, const char* in_name) {
  return node(in_parent, in_name)->add_component<engine::image>();
}

engine::text* text_node(engine::game_object* in_parent, const char* in_name) {
  return ns_popup::build_text(*in_parent, in_name)->get_component<engine::text>();
}

engine::game_object* button_node(engine::game_object* in_parent, const char* in_name) {
  return ns_popup::build_button(*in_parent, in_name);
}

engine::image* sprite_holder(engine::game_object* in_parent, const char* in_name, const std::string& in_sprite) {
  engine::image* img = image_node(in_parent, in_name);
  img->set_sprite(std::make_shared<const engine::sprite>(engine::sprite{in_sprite, SPRITE_SHEET}));
  // The holder is inactive so that it does not show itself; its sprite is there to be copied.
  img->owner()->set_active(false);
  return img;
}

// The child names must match those that line and overview_item look up when they are created. The
// prefix only changes the sprites: "a" gives "a_super", "a_normal" and "a_bad".
void chemistry_holders(engine::game_object* in_parent, const std::string& in_prefix) {
  sprite_holder(in_parent, "img_super", in_prefix + "_super");
  sprite_holder(in_parent, "img_normal", in_prefix + "_normal");
  sprite_holder(in_parent, "img_bad", in_prefix + "_bad");
}

void tappable_root(engine::game_object& in_root, engine::vec2 in_size) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(in_size);
  // The image is the surface that a tap hits, so it has to accept raycasts for the button to work.
  ns_ui::make_cell(*in_root.add_component<engine::image>())->set_raycast_target(true);
  in_root.add_component<engine::button>();
}

void slot_root(engine::game_object& in_root, engine::vec2 in_size) {
  tappable_root(in_root, in_size);
  // tappable_root has to run first: it adds the image and styles it as a cell, and this colour
  // then replaces the cell's.
  in_root.get_component<engine::image>()->set_color(SLOT_GROUND);
}

engine::image* portrait_image(engine::game_object& in_pic) {
  engine::image* portrait = image_node(&in_pic, "img_pic");
  ns_ui::stretch_over_parent(*portrait->owner());
  // The portrait covers its whole parent, so it lets raycasts through to whatever takes the tap
  // behind it.
  portrait->set_raycast_target(false);
  return portrait;
}

ns_pic::pic_hero* hero_picture(engine::game_object* in_parent) {
  engine::game_object* obj = node(in_parent, "pic", PORTRAIT_SIZE);
  engine::image* portrait = portrait_image(*obj);
  // The level along the picture's top edge, clear of the portrait's middle.
  engine::text* lv = text_node(obj, "txt_lv");
  ns_ui::pin_in_parent(*lv->owner(), ns_ui::at::TOP, {0.0f, -2.0f}, {PORTRAIT_SIZE.x, 22.0f});
  ns_ui::make_decoration(*lv->owner());
  engine::image* mark = image_node(obj, "img_equip");
  ns_ui::pin_in_parent(*mark->owner(), ns_ui::at::TOP_RIGHT, {-4.0f, -4.0f}, {20.0f, 20.0f});
  mark->set_raycast_target(false);
  // The component comes last, when the portrait, level text and mark it is given already exist.
  auto* pic = obj->add_component<ns_pic::pic_hero>();
  pic->set_img_pic(portrait);
  pic->set_txt_lv(lv, true);
  pic->set_img_equip(mark, false);
  return pic;
}

void anchor_top_left(engine::game_object& io_obj) {
  // Works with or without an existing rectangle, and sets just the anchors, leaving position and
  // size to the caller.
  auto* rect = io_obj.get_or_add_component<engine::rect_transform>();
  rect->set_anchor_min(ns_ui::at::TOP_LEFT);
  rect->set_anchor_max(ns_ui::at::TOP_LEFT);
}

// The slots stand 180 to 754 below the frame's top and 2 to 992 right of its
// left edge; the frame rises above the screen so the first row starts under
// the popup's top row.
void place_grid_frame(engine::game_object& io_frame) {
  constexpr engine::vec2 FRAME_SIZE{1000.0f, 770.0f};
  // The offset of 110 lifts the frame above its parent's top edge, so a slot 180 below the frame's
  // top stands 70 below that edge.
  ns_ui::pin_in_parent(io_frame, ns_ui::at::TOP_LEFT, {10.0f, 110.0f}, FRAME_SIZE);
  // The layers share one ground, so a slot position means the same point in each. They must
  // already be children here, as one added later is not stretched.
  for (engine::game_object* layer : io_frame.children()) ns_ui::stretch_over_parent(*layer);
}

engine::game_object* control_contents(engine::game_object* in_control) {
  ns_ui::pin_in_parent(*in_control, ns_ui::at::TOP_RIGHT, {-10.0f, -60.0f}, CONTROL_SIZE);
  engine::game_object* contents = node(in_control, "contents");
  ns_ui::stretch_over_parent(*contents);
  contents->add_component<engine::image>()->set_color(CONTROL_COLOR);
  return contents;
}

void place_control_heading(engine::game_object& in_contents, std::initializer_list<const char*> in_texts) {
  // The picture is optional, but the labels start at 120 either way: 10 margin, 100 picture and 10
  // gap.
  if (engine::game_object* pic = in_contents.find_child("pic"))
    ns_ui::pin_in_parent(*pic, ns_ui::at::TOP_LEFT, {10.0f, -10.0f}, PORTRAIT_SIZE);
  float top = 10.0f;
  for (const char* name : in_texts) {
    engine::game_object* label = text_node(&in_contents, name)->owner();
    ns_ui::pin_in_parent(*label, ns_ui::at::TOP_LEFT, {120.0f, -top}, {CONTROL_SIZE.x - 130.0f, 30.0f});
    ns_ui::make_decoration(*label);
    // A label is 30 high with a gap of 4, so the tops are 10, 44 and 78. The third ends at 108,
    // above the info block's start at 116; a fourth would run into it.
    top += 34.0f;
  }
}

float place_control_info(engine::game_object& in_contents, const char* in_name, int in_lines) {
  engine::text* info = text_node(&in_contents, in_name);
  info->set_font_size(INFO_FONT_SIZE);
  const float top = PORTRAIT_SIZE.y + 16.0f;
  const float height = static_cast<float>(in_lines) * INFO_LINE;
  ns_ui::pin_in_parent(*info->owner(), ns_ui::at::TOP_LEFT, {8.0f, -top}, {CONTROL_SIZE.x - 16.0f, height});
  ns_ui::make_decoration(*info->owner());
  // With two lines the block starts at 116, is 32 high, and 148 is returned.
  return top + height;
}

void place_control_buttons(engine::game_object& in_contents, std::initializer_list<const char*> in_names, float in_top) {
  int at = 0;
  for (const char* name : in_names) {
    // Buttons fill two columns row by row: the fourth, at index 3, goes to the right column of the
    // second row, one button height plus 8 below in_top.
    const float x = 10.0f + static_cast<float>(at % 2) * (CONTROL_BUTTON_SIZE.x + 10.0f);
    const float y = in_top + static_cast<float>(at / 2) * (CONTROL_BUTTON_SIZE.y + 8.0f);
    ns_ui::pin_in_parent(*button_node(&in_contents, name), ns_ui::at::TOP_LEFT, {x, -y}, CONTROL_BUTTON_SIZE);
    ++at;
  }
}

bool register_once(const char* in_path, void (*in_build)(engine::game_object&)) {
  // A path that is already registered keeps its first builder, and the repeated call returns
  // false.
  if (engine::has_template(in_path)) return false;
  return engine::register_template(in_path, in_build) == 1;
}

}  // namespace ns_party::tab_template
