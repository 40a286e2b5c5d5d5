#include "ui/tutorial_ui.h"

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen_bounds.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "ui/talk.h"
#include "ui/tutorial_mask.h"
#include "ui/tutorial_mgr.h"
#include "ui/tween_move.h"

namespace ns_tutorial {
namespace {

// How far the arrow bobs above its place, in world units.
constexpr float ARROW_BOB_HEIGHT = 0.2f;

float clamp01(float in_value) { return util_mgr::instance().find_value(in_value, 0.0f, 1.0f); }

bool is_intro_cinema_scene() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->current_origin_scene_index() == ns_scene::scene_enum::STORY_CINEMA_INTRO;
}

}  // namespace

void tutorial_ui::set_parts(const parts& in_parts) {
  mask_ = in_parts.mask;
  img_arrow_ = in_parts.img_arrow;
  btn_skip_ = in_parts.btn_skip;
  txt_msg_ = in_parts.txt_msg;
  talk_left_ = in_parts.talk_left;
  talk_right_ = in_parts.talk_right;
}

void tutorial_ui::awake() {
  add_event();
  reset();
}

bool tutorial_ui::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  tutorial_mgr& mgr = tutorial_mgr::instance();
  listen(mgr.event_tutorial_ui_reset, this, &tutorial_ui::onReset);
  listen(mgr.event_mask_set, this, &tutorial_ui::onMaskSet);
  listen(mgr.event_mask_touch_enable, this, &tutorial_ui::onMaskTouchEnable);
  listen(mgr.event_talk_show, this, &tutorial_ui::onTalkShow);
  listen(mgr.event_msg_show, this, &tutorial_ui::onMsgShow);
  listen(mgr.event_guide_show, this, &tutorial_ui::onGuideShow);
  return true;
}

bool tutorial_ui::remove_event() { return ComponentCustomCallback::remove_event(); }

bool tutorial_ui::reset() {
  const util_mgr& util = util_mgr::instance();
  onMaskTouchEnable(false);
  onMaskSet(0.0f, 0.0f, 0.0f, 0.0f, current_mask_alpha_, -1.0f, -1.0f);
  util.set_visible_obj(img_arrow(), false);
  util.set_visible_obj(txt_msg(), false);
  util.set_visible_obj(talk_left(), false);
  util.set_visible_obj(talk_right(), false);
  util.set_visible_obj(btn_skip(), !is_intro_cinema_scene());
  return true;
}

void tutorial_ui::onMaskSet(float in_x, float in_y, float in_width, float in_height, float in_to_alpha,
                            float in_from_alpha, float in_duration) {
  if (!mask_) return;
  const float from = clamp01(in_from_alpha <= 0.0f ? current_mask_alpha_ : in_from_alpha);
  const float to = clamp01(in_to_alpha < 0.0f ? current_mask_alpha_ : in_to_alpha);
  current_mask_alpha_ = to;
  util_mgr::instance().set_visible_obj(mask(), true);
  mask_->set_info(in_x, in_y, in_width, in_height, to, from, in_duration);
  keep_skip_clear_of(in_x, in_y, in_width, in_height);
}

void tutorial_ui::keep_skip_clear_of(float in_x, float in_y, float in_width, float in_height) {
  engine::button* skip = btn_skip();
  auto* rect = skip ? skip->owner()->get_component<engine::rect_transform>() : nullptr;
  const auto* canvas = mask_->owner()->get_component<engine::rect_transform>();
  engine::screen_rect at, all;
  if (!rect || !canvas || in_width <= 0.0f || in_height <= 0.0f || canvas->size().x <= 0.0f ||
      canvas->size().y <= 0.0f || !engine::screen_bounds_of(*skip->owner(), at) ||
      !engine::screen_bounds_of(*mask_->owner(), all))
    return;
  // The hole is given from the canvas's top left, y down; the screen's y is up.
  const float sx = (all.right - all.left) / canvas->size().x, sy = (all.top - all.bottom) / canvas->size().y;
  const float left = all.left + in_x * sx, right = left + in_width * sx;
  const float top = all.top - in_y * sy, bottom = top - in_height * sy;
  if (left >= at.right || right <= at.left || bottom >= at.top || top <= at.bottom) return;
  const engine::vec2 low = rect->anchor_min(), high = rect->anchor_max(), pivot = rect->pivot();
  const engine::vec2 pos = rect->anchored_position();
  rect->set_anchor_min({1.0f - high.x, low.y});
  rect->set_anchor_max({1.0f - low.x, high.y});
  rect->set_pivot({1.0f - pivot.x, pivot.y});
  rect->set_anchored_position({-pos.x, pos.y});
}

void tutorial_ui::onMaskTouchEnable(bool in_is_enable) {
  if (mask_) mask_->set_is_touch_enable(in_is_enable);
}

void tutorial_ui::onTalkShow(const std::string& in_str, tutorial_enum::msg_dir in_dir, const std::string& in_name,
                             const engine::sprite_ptr& in_pic, bool in_is_tip) {
  talk* bubble = in_dir == tutorial_enum::RIGHT ? talk_right() : in_dir == tutorial_enum::LEFT ? talk_left() : nullptr;
  if (!bubble) return;
  const util_mgr& util = util_mgr::instance();
  util.set_visible_obj(bubble, true);
  if (!bubble->set_info(in_str, in_name, in_pic, in_is_tip)) util.set_visible_obj(bubble, false);
}

void tutorial_ui::onMsgShow(const std::string& in_str) {
  if (in_str.empty() || !txt_msg_) return;
  util_mgr::instance().set_visible_obj(txt_msg(), true);
  txt_msg_->set_text(in_str);
}

void tutorial_ui::onGuideShow(float in_x, float in_y) {
  engine::image* arrow = img_arrow();
  auto* rect = arrow ? arrow->get_component<engine::rect_transform>() : nullptr;
  if (!rect) return;
  rect->set_anchored_position({in_x, in_y});
  util_mgr::instance().set_visible_obj(arrow, true);
  if (auto* bob = arrow->get_component<tween_move>()) {
    engine::vec3 target = arrow->owner()->position();
    target.y += ARROW_BOB_HEIGHT;
    bob->set_pos(target);
    bob->stop_tween();
    bob->start_tween();
  }
}

void tutorial_ui::onSkipClick() { tutorial_mgr::instance().skip_confirm(); }

}  // namespace ns_tutorial
