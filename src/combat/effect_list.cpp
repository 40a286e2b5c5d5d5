/*
 * Answers the effect manager's make and remove events and moves effects between the live items and
 * the pool. A request is served from the pool at once or through the factory, whose result arrives
 * in onMakeComplete. Completion and removal both hide the effect and push it back. A removal
 * counter, sent along with loads as a stamp, links the two paths.
 */
#include "combat/effect_list.h"

#include <algorithm>

#include "combat/effect_mgr.h"
#include "combat/visual_settings.h"
#include "engine/game_object.h"

namespace ns_effect {

void effect_list::awake() {
  init();
  add_event();
}

bool effect_list::init() {
  if (factory_) return false;
  // The callback holds the shared life flag by value, so a load that ends after this component is
  // gone reads the flag and does not touch the list.
  factory_ = std::make_unique<effect_factory>([this, alive = listener_life().state()](effect_abstract* in_effect) {
    if (*alive) onMakeComplete(in_effect);
  });
  return true;
}

bool effect_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  effect_mgr& mgr = effect_mgr::instance();
  listen(mgr.event_make, this, &effect_list::onMake);
  listen(mgr.event_remove, this, &effect_list::onRemove);
  return true;
}

bool effect_list::remove_event() { return ComponentCustomCallback::remove_event(); }

void effect_list::dispose() {
  ComponentCustomCallback::dispose();
  if (factory_) factory_->dispose();
  items_.dispose();
}

void effect_list::onMake(int32_t in_type, float in_center_x, float in_center_y, float in_width_half,
                         float in_height_half, float in_scale_x, float in_scale_y, engine::game_object* in_parent,
                         bool in_is_loop) {
  make_item(in_type, in_center_x, in_center_y, in_width_half, in_height_half, in_scale_x, in_scale_y, in_parent,
            in_is_loop);
}

bool effect_list::make_item(int32_t in_type, float in_center_x, float in_center_y, float in_width_half,
                            float in_height_half, float in_scale_x, float in_scale_y, engine::game_object* in_parent,
                            bool in_is_loop) {
  if (!visuals_enabled() || in_type < 0 || !factory_) return false;
  const effect_mgr& mgr = effect_mgr::instance();
  const int32_t show_pos = mgr.get_show_pos(in_type);
  if (effect_abstract* found = pop_item(in_type)) {
    // The anchor is not applied again: it depends on the kind alone, and a pooled effect of that
    // kind got it when it was made.
    effect_factory::set_pos(found, show_pos, in_center_x, in_center_y, in_width_half, in_height_half, in_scale_x,
                            in_scale_y, in_parent);
    found->show(in_is_loop);
    add_item(found);
    return true;
  }
  return factory_->make(in_type, in_center_x, in_center_y, in_width_half, in_height_half, mgr.get_anchor(in_type),
                        show_pos, in_scale_x, in_scale_y, in_parent, in_is_loop, removal_serial_);
}

bool effect_list::is_removed_since(int32_t in_type, uint64_t in_stamp) const {
  // A removal counts if its number is above the request's stamp. A load asked for at 0 and
  // followed by removal 1 gives 1 > 0 and is dropped; one asked for after that removal carries 1,
  // and 1 > 1 is false, so it is shown.
  if (removed_all_at_ > in_stamp) return true;
  return in_type >= 0 && in_type < effect_enum::END && removed_at_[static_cast<size_t>(in_type)] > in_stamp;
}

void effect_list::onMakeComplete(effect_abstract* in_effect) {
  if (in_effect == nullptr) return;
  // Subscribed once, when the effect is made. It stays subscribed in the pool, so the reuse path
  // in make_item must not subscribe again.
  in_effect->event_complete.subscribe(this, &effect_list::onComplete);
  if (in_effect->is_loop() && is_removed_since(in_effect->type(), factory_->completing_stamp())) {
    in_effect->hide();
    push_item(in_effect);
    return;
  }
  add_item(in_effect);
}

void effect_list::onRemove(int32_t in_type) {
  // Raised before it is recorded, so requests made from now on carry a stamp equal to this removal
  // and are not caught by it.
  ++removal_serial_;
  if (in_type < 0) {
    removed_all_at_ = removal_serial_;
    reset_all();
    return;
  }
  if (in_type < effect_enum::END) removed_at_[static_cast<size_t>(in_type)] = removal_serial_;
  reset_using_type(in_type);
}

bool effect_list::reset_all() {
  const std::vector<effect_abstract*> all = items_.take_if([](const effect_abstract&) { return true; });
  reset(all);
  return !all.empty();
}

bool effect_list::reset_using_type(int32_t in_type) {
  // The matches leave the live items here, so reset only hides and pools them and needs no
  // remove_item, unlike onComplete.
  const std::vector<effect_abstract*> found =
      items_.take_if([in_type](const effect_abstract& e) { return e.type() == in_type; });
  reset(found);
  return !found.empty();
}

void effect_list::reset(const std::vector<effect_abstract*>& in_list) {
  for (effect_abstract* e : in_list) {
    e->hide();
    push_item(e);
  }
}

effect_abstract* effect_list::pop_item(int32_t in_type) { return items_.pop(in_type); }
void effect_list::add_item(effect_abstract* in_effect) { items_.add(in_effect); }
void effect_list::remove_item(effect_abstract* in_effect) { items_.remove(in_effect); }
void effect_list::push_item(effect_abstract* in_effect) { items_.push(in_effect); }

void effect_list::onComplete(effect_abstract* in_effect) {
  if (in_effect == nullptr) return;
  in_effect->hide();
  remove_item(in_effect);
  push_item(in_effect);
}

int effect_list::live_count(int32_t in_type) const {
  return items_.count_if([in_type](const effect_abstract& e) { return e.type() == in_type; });
}

}  // namespace ns_effect
