/*
 * Passes gauge and buff calls on to the gauges and the buff list, and guards each against a part
 * that is absent, mostly by answering false or null. Placing and showing go through two static
 * helpers that make the null check for both gauges, so their callers can hand over an unset gauge.
 */
#include "units/ui_scene.h"

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "frame/battle_enums.h"
#include "units/buff_icons.h"

namespace ns_unit {

bool ui_scene::init_hp_gauge(int in_gauge_type, hp_gauge* in_gauge) {
  if (in_gauge == nullptr) return false;
  hp_gauge_ = in_gauge;
  in_gauge->set_type(in_gauge_type);
  return true;
}

bool ui_scene::init_curse_gauge(curse_gauge* in_gauge) {
  if (in_gauge == nullptr) return false;
  engine::vec3 scale = in_gauge->owner()->local_scale();
  // Just the y scale is replaced; x and z stay as the template set them.
  scale.y = CURSE_GAUGE_SCALE_Y;
  in_gauge->owner()->set_local_scale(scale);
  curse_gauge_ = in_gauge;
  return true;
}

bool ui_scene::place_gauge(engine::component* in_gauge, float in_y, float in_z) {
  if (in_gauge == nullptr) return false;
  auto* rect = in_gauge->get_component<engine::rect_transform>();
  if (rect == nullptr) return false;
  rect->set_anchored_position({0.0f, in_y});
  // Read after the anchored position is set, so the new x and y are carried over and z alone
  // changes. A position read earlier would write the old x and y back.
  engine::vec3 p = in_gauge->owner()->local_position();
  p.z = in_z;
  in_gauge->owner()->set_local_position(p);
  return true;
}

bool ui_scene::set_gauge_visible(engine::component* in_gauge, bool in_visible) {
  if (in_gauge == nullptr) return false;
  in_gauge->owner()->set_active(in_visible);
  return true;
}

// A height of 1.0 puts the hp gauge at 1.0 and the curse gauge at 0.94. The answer is true even
// when a gauge is absent.
bool ui_scene::reset_gauge_pos(float in_unit_height) {
  set_hp_gauge_pos(in_unit_height);
  set_curse_gauge_pos(in_unit_height - CURSE_GAUGE_GAP);
  return true;
}

bool ui_scene::set_hp_gauge_pos(float in_y) { return place_gauge(hp_gauge_.get(), in_y, HP_GAUGE_Z); }
bool ui_scene::set_curse_gauge_pos(float in_y) { return place_gauge(curse_gauge_.get(), in_y, CURSE_GAUGE_Z); }

bool ui_scene::refresh_hp_gauge(float in_hp, float in_max_hp) {
  hp_gauge* gauge = hp_gauge_.get();
  return gauge != nullptr && gauge->set_ratio(in_hp, in_max_hp);
}

bool ui_scene::set_hp_gauge_type(int in_gauge_type) {
  hp_gauge* gauge = hp_gauge_.get();
  return gauge != nullptr && gauge->set_type(in_gauge_type);
}

bool ui_scene::refresh_curse_gauge(float in_value) {
  curse_gauge* gauge = curse_gauge_.get();
  return gauge != nullptr && gauge->set_ratio(in_value);
}

ns_buff::buff_abstract* ui_scene::buff_get(int32_t in_buff_index) const {
  return buff_list_ ? buff_list_->get_buff(in_buff_index) : nullptr;
}

bool ui_scene::buff_show(int32_t in_buff_index, unit* in_unit, float in_ratio) {
  return buff_list_ && buff_list_->show_buff(in_buff_index, in_unit, in_ratio);
}

bool ui_scene::buff_hide(int32_t in_buff_index) { return buff_list_ && buff_list_->hide_buff(in_buff_index); }

ns_buff::buff_shield* ui_scene::buff_get_shield() const {
  // Null both when the list has no buff at that index and when the buff there is of another class.
  return dynamic_cast<ns_buff::buff_shield*>(buff_get(ns_buff::buff_enum::SHIELD));
}

bool ui_scene::buff_shield_hurt() {
  ns_buff::buff_shield* shield = buff_get_shield();
  return shield != nullptr && shield->hurt_ani();
}

void ui_scene::dispose() {
  // The destructor calls dispose as well, so an explicit call is followed by a second one;
  // clearing the reference below keeps that one from destroying the gauge again.
  if (hp_gauge* gauge = hp_gauge_.get()) engine::destroy(gauge->owner());
  hp_gauge_ = nullptr;
  if (buff_list_) buff_list_->dispose();
}

}  // namespace ns_unit
