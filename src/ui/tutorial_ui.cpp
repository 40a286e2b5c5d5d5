/*
 * Moves, shows and hides the parts of the tutorial overlay as the tutorial manager raises its
 * events. A mask change records the step's hole twice, in the mask's frame and on the screen, and
 * at once looks for a corner where the skip button is clear of it. A later arrow event reads that
 * record and the skip button's place to pick a side of the hole, so the mask has to be set before
 * the arrow is shown. Both movable parts start from a layout captured once, so one step's
 * mirroring or turning does not build on another's.
 */
#include "ui/tutorial_ui.h"

#include <cmath>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen_bounds.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "engine/ui_screen.h"
#include "ui/part_looks.h"
#include "ui/talk.h"
#include "ui/tutorial_clearance.h"
#include "ui/tutorial_mask.h"
#include "ui/tutorial_mgr.h"
#include "ui/tween_move.h"

namespace ns_tutorial {
namespace {

// How far the arrow bobs above its place, in world units.
constexpr float ARROW_BOB_HEIGHT = 0.2f;

float clamp01(float in_value) { return util_mgr::instance().find_value(in_value, 0.0f, 1.0f); }

// Without a scene manager this is false, so reset() then shows the skip button.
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
  // The zero size means no hole, which also clears the record left by the last step; the skip
  // button then only has to avoid controls and captions.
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
  // Without a mask the new alpha is not remembered either, and the skip button stays where it is.
  if (!mask_) return;
  // Both ends are worked out before the current alpha changes, since either may fall back on it.
  // With 0.6 current, a from of 0 and a to of 0.3 fade 0.6 to 0.3; a to of 0 is taken as it stands
  // and fades the mask out.
  const float from = clamp01(in_from_alpha <= 0.0f ? current_mask_alpha_ : in_from_alpha);
  const float to = clamp01(in_to_alpha < 0.0f ? current_mask_alpha_ : in_to_alpha);
  current_mask_alpha_ = to;
  util_mgr::instance().set_visible_obj(mask(), true);
  mask_->set_info(in_x, in_y, in_width, in_height, to, from, in_duration);
  keep_skip_clear_of(in_x, in_y, in_width, in_height);
}

bool tutorial_ui::to_screen(float in_x, float in_y, float in_width, float in_height, engine::screen_rect& out) const {
  const auto* canvas = mask_ ? mask_->owner()->get_component<engine::rect_transform>() : nullptr;
  engine::screen_rect all;
  if (!canvas || in_width <= 0.0f || in_height <= 0.0f || canvas->size().x <= 0.0f || canvas->size().y <= 0.0f ||
      !engine::screen_bounds_of(*mask_->owner(), all))
    return false;
  // Given from the canvas's top left, y down; the screen's y is up.
  const float sx = all.width() / canvas->size().x, sy = all.height() / canvas->size().y;
  // A canvas of 1000 by 500 covering 2000 by 1000 pixels from the origin gives a scale of 2. The
  // rectangle at (100, 50) sized 200 by 100 then has left 200, right 600, top 900 and bottom 700.
  out.left = all.left + in_x * sx;
  out.right = out.left + in_width * sx;
  out.top = all.top - in_y * sy;
  out.bottom = out.top - in_height * sy;
  return true;
}

void tutorial_ui::keep_skip_clear_of(float in_x, float in_y, float in_width, float in_height) {
  engine::button* skip = btn_skip();
  auto* rect = skip ? skip->owner()->get_component<engine::rect_transform>() : nullptr;
  if (!rect) return;
  // Taken only once: a later capture would read a corner already mirrored and take it for the
  // template's.
  if (!skip_home_) skip_home_ = skip_place{rect->anchor_min(), rect->anchor_max(), rect->pivot(), rect->anchored_position()};
  engine::screen_rect hole;
  has_hole_ = to_screen(in_x, in_y, in_width, in_height, hole);
  hole_ = has_hole_ ? hole : engine::screen_rect{};
  hole_canvas_ = {in_x, in_y, in_width, in_height};
  // Its own corner first, then the other bottom one, then the top ones: the
  // first that neither the hole (whose tap it would take) nor a shown
  // control or caption reaches; else the first the hole leaves free.
  const std::vector<engine::screen_rect> controls = shown_controls(*owner(), hole_);
  int free_of_hole = -1;
  for (int corner = 0; corner < 4; ++corner) {
    // The button is really moved before it is measured, so each test uses its true bounds. If they
    // can't be had, it stays in the corner being tried.
    place_skip(corner);
    engine::screen_rect at;
    if (!engine::screen_bounds_of(*skip->owner(), at)) return;
    if (has_hole_ && overlaps(at, hole_, 0.0f)) continue;
    if (!overlaps_any(at, controls)) return;
    if (free_of_hole < 0) free_of_hole = corner;
  }
  // Reached when no corner is clear of everything. If the hole reaches all four corners, the
  // button goes back to the template's own.
  place_skip(free_of_hole < 0 ? 0 : free_of_hole);
}

void tutorial_ui::place_skip(int in_corner) {
  engine::button* skip = btn_skip();
  auto* rect = skip ? skip->owner()->get_component<engine::rect_transform>() : nullptr;
  if (!rect || !skip_home_) return;
  // Mirrored across the screen's middle: 1 the other side, 2 the top, 3 both.
  const bool flip_x = (in_corner & 1) != 0, flip_y = (in_corner & 2) != 0;
  const auto mirror = [](float in_value, bool in_flip) { return in_flip ? 1.0f - in_value : in_value; };
  const skip_place& home = *skip_home_;
  // Mirroring swaps the roles of min and max so that min stays the smaller: anchors 0.1 to 0.3
  // become 0.7 to 0.9. The position is an offset from the anchors, so it only changes sign.
  rect->set_anchor_min({mirror(flip_x ? home.anchor_max.x : home.anchor_min.x, flip_x),
                        mirror(flip_y ? home.anchor_max.y : home.anchor_min.y, flip_y)});
  rect->set_anchor_max({mirror(flip_x ? home.anchor_min.x : home.anchor_max.x, flip_x),
                        mirror(flip_y ? home.anchor_min.y : home.anchor_max.y, flip_y)});
  rect->set_pivot({mirror(home.pivot.x, flip_x), mirror(home.pivot.y, flip_y)});
  rect->set_anchored_position({flip_x ? -home.position.x : home.position.x, flip_y ? -home.position.y : home.position.y});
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
  // A bubble whose content set_info refuses is hidden again, so no empty one stays on screen.
  if (!bubble->set_info(in_str, in_name, in_pic, in_is_tip)) util.set_visible_obj(bubble, false);
}

void tutorial_ui::onMsgShow(const std::string& in_str) {
  // An empty text leaves the message box as it was; hiding it is left to reset().
  if (in_str.empty() || !txt_msg_) return;
  util_mgr::instance().set_visible_obj(txt_msg(), true);
  txt_msg_->set_text(in_str);
}

void tutorial_ui::onGuideShow(float in_x, float in_y) {
  engine::image* arrow = img_arrow();
  auto* rect = arrow ? arrow->get_component<engine::rect_transform>() : nullptr;
  if (!rect) return;
  if (!arrow_home_) arrow_home_ = arrow_place{rect->pivot(), rect->size_delta(), arrow->shape()};
  // An earlier step may have turned the arrow, and place_arrow_clear can return without touching
  // it, so the template's look is put back first.
  rect->set_pivot(arrow_home_->pivot);
  rect->set_size_delta(arrow_home_->size);
  arrow->set_shape(arrow_home_->shape);
  rect->set_anchored_position({in_x, in_y});
  place_arrow_clear(in_x, in_y);
  util_mgr::instance().set_visible_obj(arrow, true);
  if (auto* bob = arrow->get_component<tween_move>()) {
    // Read after place_arrow_clear, because the bob must rise from the place finally chosen.
    engine::vec3 target = arrow->owner()->position();
    target.y += ARROW_BOB_HEIGHT;
    bob->set_pos(target);
    bob->stop_tween();
    bob->start_tween();
  }
}

void tutorial_ui::place_arrow_clear(float in_x, float in_y) {
  // Only an arrow pointing down at the top middle of the step's hole moves:
  // it goes where it stays on screen and covers no control or caption, above
  // the hole first, then below, left and right of it.
  engine::image* arrow = img_arrow();
  auto* rect = arrow->get_component<engine::rect_transform>();
  const hole_rect& h = hole_canvas_;
  constexpr float SAME = 0.5f;
  // For a hole at x 100, y 50 and 40 wide, only an arrow within half a unit of (120, -50) goes on;
  // any other keeps the point it was given.
  if (!has_hole_ || std::fabs(in_x - (h.x + h.width / 2.0f)) > SAME || std::fabs(in_y + h.y) > SAME) return;
  const engine::vec2 tall = arrow_home_->size, wide{tall.y, tall.x};
  struct side {
    engine::vec2 pivot, at, size;
    engine::image_shape shape;
  };
  // Each pivot is the middle of the arrow's edge that touches the hole, and each point the middle
  // of the hole's edge on that side. Sideways arrows use the swapped size.
  const side sides[] = {
      {{0.5f, 0.0f}, {in_x, -h.y}, tall, arrow_home_->shape},
      {{0.5f, 1.0f}, {in_x, -(h.y + h.height)}, tall, ns_ui::arrow::UP},
      {{1.0f, 0.5f}, {h.x, -(h.y + h.height / 2.0f)}, wide, ns_ui::arrow::RIGHT},
      {{0.0f, 0.5f}, {h.x + h.width, -(h.y + h.height / 2.0f)}, wide, ns_ui::arrow::LEFT},
  };
  // The skip button is added where the last mask change left it, and only while it is active.
  std::vector<engine::screen_rect> avoid = shown_controls(*owner(), hole_);
  engine::screen_rect skip_at;
  if (btn_skip() && btn_skip()->owner()->active_in_hierarchy() && engine::screen_bounds_of(*btn_skip()->owner(), skip_at))
    avoid.push_back(skip_at);
  const engine::vec2 screen = engine::screen_size();
  int on_screen = -1;
  for (int i = 0; i < 4; ++i) {
    const side& s = sides[i];
    // Turns pivot and point into a top left corner with y down, as to_screen expects. Above a hole
    // at y 50, an 80 tall arrow gets top -(-50 + 80) = -30, which is over the canvas's edge, so
    // another side is tried.
    const float left = s.at.x - s.pivot.x * s.size.x, top = -(s.at.y + (1.0f - s.pivot.y) * s.size.y);
    engine::screen_rect at;
    if (!to_screen(left, top, s.size.x, s.size.y, at)) return;
    if (at.left < 0.0f || at.bottom < 0.0f || at.right > screen.x || at.top > screen.y) continue;
    // The first side that fits the screen is kept as a fallback, should every fitting side cover
    // something. If none fits, the side above the hole is used.
    if (on_screen < 0) on_screen = i;
    if (!overlaps_any(at, avoid)) {
      on_screen = i;
      break;
    }
  }
  const side& chosen = sides[on_screen < 0 ? 0 : on_screen];
  rect->set_pivot(chosen.pivot);
  rect->set_size_delta(chosen.size);
  rect->set_anchored_position(chosen.at);
  arrow->set_shape(chosen.shape);
}

void tutorial_ui::onSkipClick() { tutorial_mgr::instance().skip_confirm(); }

}  // namespace ns_tutorial
