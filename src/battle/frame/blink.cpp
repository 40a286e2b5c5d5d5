/*
 * Plays a flash by tinting an image and leaving its alpha to a tween, with the object's active
 * state as its visibility. The parts must be given before the object wakes, because awake checks
 * them, hides the object and decides there whether to join the hub event. A blink event and a
 * direct set_info call then take the same path.
 */
#include "battle/frame/blink.h"

#include "engine/game_object.h"
#include "engine/ui_plain_white.h"
#include "frame/game_event_mgr.h"
#include "frame/log_mgr.h"
#include "ui/tween_alpha_ui_image.h"
#include "ui/ui_place.h"

namespace ns_scene_ingame {

void blink::awake() {
  const log_mgr& log = log_mgr::instance();
  // A white flash at its full alpha is white by design, not a picture without a look.
  if (img_) img_->owner()->get_or_add_component<engine::plain_white>();
  if (!img_) log.log_error(TAG, "img");
  if (!tween_) log.log_error(TAG, "tween");
  hide();
  if (use_event_) add_event();
}

bool blink::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(game_event_mgr::instance().event_blink, this, &blink::onBlink);
  return true;
}

void blink::dispose() {
  ComponentCustomCallback::dispose();
  stop_tween();
}

bool blink::set_info(float in_r, float in_g, float in_b, float in_a, float in_duration, float in_src_alpha,
                     float in_dest_alpha, bool in_is_hide_after_complete) {
  tween_alpha_ui_abstract* tween = tween_.get();
  engine::image* image = img_.get();
  if (tween == nullptr || image == nullptr) return false;
  is_hide_after_complete_ = in_is_hide_after_complete;
  show();
  image->set_color({in_r, in_g, in_b, in_a});
  // Replaces the alpha in_a set with the colour, so the flash begins at the value the tween starts
  // from.
  image->set_alpha(in_src_alpha);
  // The tween's callback holds a ref instead of this, so a blink destroyed before the fade ends is
  // found as null. The hide flag is read only when the fade ends.
  const engine::ref<blink> self = this;
  tween->start(in_duration, in_src_alpha, in_dest_alpha, [self] {
    blink* owner = self.get();
    if (owner != nullptr && owner->is_hide_after_complete_) owner->hide();
  });
  return true;
}

void blink::show() { owner()->set_active(true); }

void blink::hide() {
  // The fade is stopped first so that it does not run on behind a hidden object.
  stop_tween();
  owner()->set_active(false);
}

void blink::stop_tween() {
  if (tween_alpha_ui_abstract* tween = tween_.get()) tween->stop();
}

void blink::onBlink(engine::color in_color, float in_duration, float in_src_alpha, float in_dest_alpha) {
  set_info(in_color.r, in_color.g, in_color.b, in_color.a, in_duration, in_src_alpha, in_dest_alpha, true);
}

blink* build_bright(engine::game_object& in_parent) {
  engine::game_object* bright = engine::create_object("bright", &in_parent);
  ns_ui::stretch_over_parent(*bright);
  // Its parts are given before it wakes, which hides it.
  bright->set_active(false);
  auto* img = bright->add_component<engine::image>();
  img->set_raycast_target(false);
  auto* tween = bright->add_component<tween_alpha_ui_image>();
  blink* made = bright->add_component<blink>();
  made->set_parts(img, tween, false);
  bright->set_active(true);
  return made;
}

}  // namespace ns_scene_ingame
