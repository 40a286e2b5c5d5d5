/*
 * Backs a toast popup: init looks up the image on the root and the text on the child "txt", the
 * setters fill them, and the NOTICE timer ends the toast through hide(true). Before init the text
 * and background setters find no widget and return false.
 */
#include "ui/notice_abstract.h"

#include "engine/game_object.h"
#include "frame/timer.h"

namespace ns_notice {

void notice_abstract::init() {
  img_bg_ = owner()->get_component<engine::image>();
  if (engine::game_object* child = owner()->find_child("txt")) txt_ = child->get_component<engine::text>();
}

bool notice_abstract::set_text(std::string_view in_str, ns_frame::color in_color) {
  engine::text* t = txt_.get();
  if (!t) return false;
  t->set_text(in_str);
  t->set_color(engine::color{in_color.r, in_color.g, in_color.b, in_color.a});
  return true;
}

bool notice_abstract::set_duration(float in_sec) {
  ns_timer::timer* timers = ns_timer::timer::instance();
  if (!timers) return false;
  // The callback checks this ref when the timer fires, so a toast that is gone by then is skipped.
  engine::ref<notice_abstract> self(this);
  return timers->start_using_sec(
             ns_timer::timer_enum::NOTICE, in_sec, true,
             [self](const obj_list& in_list) {
               if (notice_abstract* n = self.get()) n->onHideTimerEnd(in_list);
             },
             nullptr, true) == 1;
}

bool notice_abstract::set_visible_bg(bool in_is_visible) {
  engine::image* bg = img_bg_.get();
  if (!bg) return false;
  // The background sits on the root itself: hiding its object would hide the
  // text too, so the image is switched instead.
  bg->set_enabled(in_is_visible);
  return true;
}

void notice_abstract::onHideTimerEnd(const obj_list&) { hide(true); }

void notice_abstract::dispose() {
  popup::dispose();
  // Removal goes by timer kind, not by toast, so it takes whatever NOTICE timer is running.
  if (ns_timer::timer* timers = ns_timer::timer::instance()) timers->remove_items(ns_timer::timer_enum::NOTICE);
}

}  // namespace ns_notice
