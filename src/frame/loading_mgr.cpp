/*
 * Forwards each request to an overlay held by the persistent loading object. The helpers look that
 * object and its overlay up anew on every call, so nothing here goes stale when the object is
 * destroyed or replaced. A null from a helper becomes a result of 0 or false, and otherwise the
 * overlay's own answer is passed back.
 */
#include "frame/loading_mgr.h"

#include "frame/loading.h"
#include "frame/loading_indicator.h"
#include "frame/loading_obj_mgr.h"
#include "frame/loading_transition.h"

namespace {

// Null covers both cases, no persistent object and an object without this overlay, so callers need
// one check.
loading* screen() {
  loading_obj_mgr* m = loading_obj_mgr::instance();
  return m ? m->loading_screen() : nullptr;
}
loading_indicator* indicator() {
  loading_obj_mgr* m = loading_obj_mgr::instance();
  return m ? m->indicator() : nullptr;
}
loading_transition* transition() {
  loading_obj_mgr* m = loading_obj_mgr::instance();
  return m ? m->transition() : nullptr;
}

}  // namespace

loading_mgr& loading_mgr::instance() {
  static loading_mgr mgr;
  return mgr;
}

int loading_mgr::refresh_camera() {
  loading_obj_mgr* m = loading_obj_mgr::instance();
  return m ? m->refresh_camera() : 0;
}

int loading_mgr::show_loading(bool in_use_tween, float in_time) {
  loading* l = screen();
  if (!l) return 0;
  // The instance needs no check of its own here, because the screen was just obtained through it.
  const float duration = in_time > 0.0f ? in_time : loading_obj_mgr::instance()->show_loading_duration();
  return l->show(in_use_tween, duration);
}

int loading_mgr::hide_loading(bool in_use_tween) {
  loading* l = screen();
  if (!l) return 0;
  return l->hide(in_use_tween, loading_obj_mgr::instance()->hide_loading_duration());
}

int loading_mgr::show_indicator() {
  loading_indicator* i = indicator();
  return i ? i->show() : 0;
}

int loading_mgr::hide_indicator() {
  loading_indicator* i = indicator();
  return i ? i->hide() : 0;
}

int loading_mgr::show_transition() {
  loading_transition* t = transition();
  return t ? t->show(true) : 0;
}

int loading_mgr::hide_transition() {
  loading_transition* t = transition();
  return t ? t->hide() : 0;
}

int loading_mgr::show_transition_tween(float in_time) {
  loading_transition* t = transition();
  return t ? t->show_tween(in_time) : 0;
}

int loading_mgr::hide_transition_tween(float in_time) {
  loading_transition* t = transition();
  return t ? t->hide_tween(in_time) : 0;
}

float loading_mgr::transition_time() const {
  loading_obj_mgr* m = loading_obj_mgr::instance();
  // The -1 cannot be mistaken for a real duration.
  return m ? m->transition_time() : -1.0f;
}

bool loading_mgr::is_transsition_visible() const {
  loading_obj_mgr* m = loading_obj_mgr::instance();
  return m && m->is_transition_visible();
}

bool loading_mgr::is_loading_visible() const {
  loading* l = screen();
  // This stays true during a fade-out, since the screen is deactivated only when the fade
  // completes.
  return l && l->is_active();
}
