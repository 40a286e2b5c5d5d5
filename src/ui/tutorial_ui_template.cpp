#include "ui/tutorial_ui_template.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/talk.h"
#include "ui/tutorial_controller.h"
#include "ui/tutorial_mask.h"
#include "ui/tutorial_ui.h"
#include "ui/tween_alpha_ui_image.h"
#include "ui/tween_move.h"
#include "ui/ui_place.h"

namespace ns_tutorial {
namespace {

using engine::vec2;

constexpr vec2 TOP_LEFT{0.0f, 1.0f};
constexpr float ARROW_BOB_SEC = 0.5f;

engine::rect_transform* at_top_left(engine::game_object& in_obj, vec2 in_pivot, vec2 in_size) {
  auto* rect = in_obj.add_component<engine::rect_transform>();
  rect->set_anchor_min(TOP_LEFT);
  rect->set_anchor_max(TOP_LEFT);
  rect->set_pivot(in_pivot);
  rect->set_size_delta(in_size);
  rect->set_anchored_position({0.0f, 0.0f});
  return rect;
}

engine::text* make_text(engine::game_object* in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, in_parent);
  obj->add_component<engine::rect_transform>()->set_size_delta({600.0f, 160.0f});
  auto* txt = obj->add_component<engine::text>();
  txt->set_raycast_target(false);
  return txt;
}

tutorial_mask_item* make_panel(engine::game_object* in_mask, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, in_mask);
  at_top_left(*obj, TOP_LEFT, {0.0f, 0.0f});
  auto* img = obj->add_component<engine::image>();
  img->set_color({0.0f, 0.0f, 0.0f, 0.0f});
  auto* fade = obj->add_component<tween_alpha_ui_image>();
  fade->set_is_auto_play(false);
  fade->set_is_include_children(false);
  fade->set_loop_count(1);
  // One pass to the step's alpha, which then stays until a step changes it.
  fade->set_is_ping_pong(false);
  obj->add_component<tutorial_mask_click>();
  auto* item = obj->add_component<tutorial_mask_item>();
  item->set_tween(fade);
  obj->set_active(false);
  return item;
}

tutorial_mask* make_mask(engine::game_object& in_root) {
  engine::game_object* obj = engine::create_object("mask", &in_root);
  ns_ui::stretch_over_parent(*obj);
  auto* mask = obj->add_component<tutorial_mask>();
  tutorial_mask_item* left = make_panel(obj, "left");
  tutorial_mask_item* top = make_panel(obj, "top");
  tutorial_mask_item* right = make_panel(obj, "right");
  tutorial_mask_item* bottom = make_panel(obj, "bottom");
  mask->set_items(left, top, right, bottom);
  return mask;
}

engine::image* make_arrow(engine::game_object& in_root) {
  engine::game_object* obj = engine::create_object("arrow", &in_root);
  at_top_left(*obj, {0.5f, 0.0f}, {60.0f, 80.0f});
  auto* img = obj->add_component<engine::image>();
  // It stands above what it points at.
  ns_ui::make_arrow(*img, ns_ui::arrow::DOWN);
  img->set_raycast_target(false);
  auto* bob = obj->add_component<tween_move>();
  bob->set_is_play_auto(false);
  bob->set_loop_type(engine::tween_loop::ping_pong);
  bob->set_duration(ARROW_BOB_SEC);
  return img;
}

constexpr float SKIP_EDGE = 16.0f;
constexpr vec2 SKIP_SIZE{160.0f, 80.0f};

// A talk bubble near the screen's foot, on its side: the speaker's portrait
// at the bubble's outer end, the name along the top beside it, the line
// below the name. The left one starts right of the skip button; the right
// one stands above it, so the two never cover each other. It only shows: a
// touch goes through it to the mask, which moves the talk on.
constexpr vec2 BUBBLE_SIZE{720.0f, 200.0f};
constexpr float BUBBLE_PAD = 12.0f;
constexpr vec2 PORTRAIT_SIZE{176.0f, 176.0f};
constexpr float NAME_HEIGHT = 32.0f;
constexpr engine::color BUBBLE_COLOR{0.08f, 0.09f, 0.13f, 0.9f};
constexpr engine::color NAME_COLOR{0.98f, 0.85f, 0.4f, 1.0f};

talk* make_talk(engine::game_object& in_root, const char* in_name, bool in_is_left) {
  using namespace ns_ui::at;
  engine::game_object* obj = engine::create_object(in_name, &in_root);
  const vec2 corner = in_is_left ? BOTTOM_LEFT : BOTTOM_RIGHT;
  const float x = in_is_left ? SKIP_EDGE + SKIP_SIZE.x + SKIP_EDGE : -SKIP_EDGE;
  const float y = in_is_left ? SKIP_EDGE : 2.0f * SKIP_EDGE + BUBBLE_SIZE.y;
  ns_ui::pin_in_parent(*obj, corner, {x, y}, BUBBLE_SIZE);
  obj->add_component<engine::image>()->set_color(BUBBLE_COLOR);
  auto* bubble = obj->add_component<talk>();
  const vec2 outer = in_is_left ? LEFT : RIGHT;
  engine::game_object* pic = ns_ui::add_pinned(*obj, "pic", outer, {in_is_left ? BUBBLE_PAD : -BUBBLE_PAD, 0.0f},
                                               PORTRAIT_SIZE);
  auto* img = pic->add_component<engine::image>();
  img->set_enabled(false);  // until a speaker with a portrait talks
  // The texts stand in the rest of the bubble, beside the portrait.
  const float text_width = BUBBLE_SIZE.x - PORTRAIT_SIZE.x - 3.0f * BUBBLE_PAD;
  const float text_x = PORTRAIT_SIZE.x + 2.0f * BUBBLE_PAD;
  const vec2 top_corner = in_is_left ? TOP_LEFT : TOP_RIGHT;
  const float side = in_is_left ? 1.0f : -1.0f;
  engine::text* name = make_text(obj, "name");
  ns_ui::pin_in_parent(*name->owner(), top_corner, {side * text_x, -BUBBLE_PAD}, {text_width, NAME_HEIGHT});
  name->set_alignment(engine::text_anchor::middle_left);
  name->set_color(NAME_COLOR);
  engine::text* desc = make_text(obj, "desc");
  const float desc_top = BUBBLE_PAD + NAME_HEIGHT + BUBBLE_PAD / 2.0f;
  ns_ui::pin_in_parent(*desc->owner(), top_corner, {side * text_x, -desc_top},
                       {text_width, BUBBLE_SIZE.y - desc_top - BUBBLE_PAD});
  desc->set_alignment(engine::text_anchor::upper_left);
  bubble->set_parts(name, desc, img);
  ns_ui::make_decoration(*obj);
  return bubble;
}

engine::button* make_skip(engine::game_object& in_root, tutorial_ui* in_ui) {
  engine::game_object* obj = ns_popup::build_captioned_button(in_root, "btn_skip", "SKIP");
  // In a corner no tutorial points at: at the centre it covered every hole
  // placed there (a map node moved to the middle), so the tap asked to skip.
  ns_ui::pin_in_parent(*obj, ns_ui::at::BOTTOM_LEFT, {SKIP_EDGE, SKIP_EDGE + 60.0f}, SKIP_SIZE);
  auto* btn = obj->get_component<engine::button>();
  engine::ref<tutorial_ui> ui(in_ui);
  btn->add_on_click([ui] {
    if (ui) ui->onSkipClick();
  });
  return btn;
}

}  // namespace

void build_tutorial_ui(engine::game_object& in_root) {
  ns_ui::stretch_over_parent(in_root);
  auto* ui = in_root.add_component<tutorial_ui>();
  tutorial_ui::parts parts;
  parts.mask = make_mask(in_root);
  parts.img_arrow = make_arrow(in_root);
  parts.txt_msg = make_text(&in_root, "msg");
  parts.talk_left = make_talk(in_root, "talk_left", true);
  parts.talk_right = make_talk(in_root, "talk_right", false);
  parts.btn_skip = make_skip(in_root, ui);
  ui->set_parts(parts);
}

int register_tutorial_ui_template() {
  if (engine::has_template(tutorial_controller::DEFAULT_TEMPLATE)) return 0;
  return engine::register_template(tutorial_controller::DEFAULT_TEMPLATE, build_tutorial_ui);
}

}  // namespace ns_tutorial
