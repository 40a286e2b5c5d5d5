/*
 * Serves the floating texts of a battle: a text is taken from the pool or built from the template,
 * placed, started, and taken back when its sequence ends. Requests come through the effect
 * manager's events or by direct calls, and both routes end in show_item_internal, which runs
 * make_item, attach and show in that order. A finished text returns through onComplete, which
 * hides it, lets the derived list forget it and then pools it. The damage list also tracks its
 * live numbers so that reset can recall them early; the kill list keeps no such record.
 */
#include "combat/floating_text_list.h"

#include <algorithm>

#include "combat/effect_mgr.h"
#include "combat/visual_settings.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "units/unit.h"

namespace ns_effect {

void floating_text_list::dispose() {
  ComponentCustomCallback::dispose();
  if (pool_) pool_->dispose();
}

// An empty template path only blocks building: a pooled text is still served, because the pool is
// tried first.
floating_text* floating_text_list::make_item() {
  if (!pool_) return nullptr;
  if (auto* pooled = dynamic_cast<floating_text*>(pool_->pop_last())) {
    --pooled_;
    return pooled;
  }
  if (template_path_.empty()) return nullptr;
  engine::game_object* made = engine::instantiate(template_path_);
  if (made == nullptr) return nullptr;
  auto* text = made->get_component<floating_text>();
  if (text == nullptr) {
    engine::report(effect_mgr::TAG, "no text component on " + template_path_);
    engine::destroy(made);
    return nullptr;
  }
  // Pooled texts return above this line, so the handler is added once per instance, at its
  // creation.
  text->event_complete.subscribe(this, &floating_text_list::onComplete);
  return text;
}

// On a null unit the out parameters stay untouched. A unit of height 1.2 gives y = 1.4.
bool floating_text_list::place_over(ns_unit::unit* in_unit, engine::game_object*& out_parent, float& out_y) {
  if (in_unit == nullptr) return false;
  out_parent = in_unit->owner();
  out_y = in_unit->height() + ABOVE_UNIT;
  return true;
}

void floating_text_list::attach(floating_text* in_text, engine::game_object* in_parent) {
  in_text->owner()->set_parent(in_parent, false);
}

void floating_text_list::push_item(floating_text* in_text) {
  // The count rises only when the pool answers 1, which keeps it in step with the decrement in
  // make_item.
  if (pool_ && pool_->push(in_text) == 1) ++pooled_;
}

// The text leaves the live list before it enters the pool, so it is never listed as both live and
// free.
void floating_text_list::onComplete(floating_text* in_text) {
  if (in_text == nullptr) return;
  in_text->hide();
  on_text_complete(in_text);
  push_item(in_text);
}

bool damage_effect_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  effect_mgr& mgr = effect_mgr::instance();
  listen(mgr.event_make_damage_string, this, &damage_effect_list::onMake);
  listen(mgr.event_make_damage_string2, this, &damage_effect_list::onMakeOnUnit);
  listen(mgr.event_reset_damage_string, this, &damage_effect_list::onReset);
  return true;
}

void damage_effect_list::onMake(float in_x, float in_y, const engine::color& in_color, int32_t in_value) {
  show_item(in_x, in_y, in_color, in_value);
}

void damage_effect_list::onMakeOnUnit(ns_unit::unit* in_unit, const engine::color& in_color, int32_t in_value) {
  show_item(in_unit, in_color, in_value);
}

bool damage_effect_list::show_item(float in_x, float in_y, const engine::color& in_color, int32_t in_value) {
  return show_item_internal(nullptr, in_x, in_y, in_color, in_value);
}

bool damage_effect_list::show_item(ns_unit::unit* in_unit, const engine::color& in_color, int32_t in_value) {
  engine::game_object* parent = nullptr;
  float y = 0.0f;
  // The && matters: place_over must fill parent and y before they are passed on, and without a
  // unit nothing is requested.
  return place_over(in_unit, parent, y) && show_item_internal(parent, 0.0f, y, in_color, in_value);
}

bool damage_effect_list::show_item_internal(engine::game_object* in_parent, float in_x, float in_y,
                                            const engine::color& in_color, int32_t in_value) {
  // Checked before make_item, so no text is popped or built while visuals are off.
  if (!visuals_enabled()) return false;
  auto* number = dynamic_cast<damage_effect*>(make_item());
  if (number == nullptr) return false;
  // Parent first: a pooled text may still hang under the unit it served last, and show takes a
  // point relative to the new parent.
  attach(number, in_parent);
  number->show(in_x, in_y, in_color, in_value);
  items_.emplace_back(number);
  return true;
}

bool damage_effect_list::reset() {
  if (items_.empty()) return false;
  // The live list is emptied before the loop, so a call made from it that changes items_ cannot
  // disturb the iteration.
  const auto taken = std::move(items_);
  items_.clear();
  for (const auto& item : taken)
    if (floating_text* text = item.get()) {
      text->stop();
      text->hide();
      // Recalled texts are pooled directly here instead of waiting for their sequence to end in
      // onComplete.
      push_item(text);
    }
  return true;
}

void damage_effect_list::on_text_complete(floating_text* in_text) {
  std::erase_if(items_, [in_text](const engine::ref<floating_text>& r) { return r.get() == in_text; });
}

void damage_effect_list::dispose() {
  floating_text_list::dispose();
  items_.clear();
}

bool kill_string_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  listen(effect_mgr::instance().event_make_kill_string, this, &kill_string_list::onMake);
  return true;
}

bool kill_string_list::show_item(ns_unit::unit* in_unit, int32_t in_value) {
  engine::game_object* parent = nullptr;
  float y = 0.0f;
  return place_over(in_unit, parent, y) && show_item_internal(parent, 0.0f, y, in_value);
}

// The text is not recorded anywhere, so a reset of the damage numbers cannot reach it; it comes
// back only when its sequence completes.
bool kill_string_list::show_item_internal(engine::game_object* in_parent, float in_x, float in_y, int32_t in_value) {
  if (!visuals_enabled()) return false;
  auto* text = dynamic_cast<kill_string*>(make_item());
  if (text == nullptr) return false;
  attach(text, in_parent);
  text->show(in_x, in_y, in_value);
  return true;
}

}  // namespace ns_effect
