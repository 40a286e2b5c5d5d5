/*
 * Takes a hit record from the request to the hit. make_bullet refuses records without attack,
 * fixes the rectangle of an instant hit and raises event_make, at once or after a frame timer.
 * Whoever listens makes the shot and calls attack when it lands. attack looks at the target again,
 * since it may have died or left in between.
 */
#include "combat/bullet_mgr.h"

#include <any>

#include "combat/bullet_links.h"
#include "combat/bullet_local_data.h"
#include "frame/timer.h"
#include "ui/camera_mgr.h"
#include "units/unit.h"

namespace ns_bullet {

bullet_links& bullet_links::instance() {
  static bullet_links links;
  return links;
}

bool bullet_mgr::make_bullet(record_ptr in_record, int32_t in_delay_frame) {
  if (!in_record || in_record->attack() < 1) return false;
  if (in_record->bullet_index() == bullet_enum::NONE) {
    // The rectangle the entry took when the attack chose its target, not where the target stands now.
    if (const ns_unit::unit_target_data& entry = in_record->target_data(); entry.target() != nullptr)
      in_record->set_hit_rect(ns_rect::rect_center(entry.center().x, entry.center().y, entry.width(), entry.height()));
  }
  // Below one frame the make runs within this call; nobody listening is no failure.
  if (in_delay_frame < 1) {
    dispatch_make(std::move(in_record));
    return true;
  }
  ns_timer::timer* timers = ns_timer::timer::instance();
  // Without a timer a delayed shot is refused and nothing is queued.
  if (timers == nullptr) return false;
  // The std::any keeps the record alive while the timer runs. It must hold exactly a record_ptr,
  // because the any_cast in the callback matches only the exact type and would otherwise drop the
  // shot without a word.
  auto objects = std::make_shared<std::vector<std::any>>(std::vector<std::any>{in_record});
  return timers->start(ns_timer::timer_enum::BULLET, in_delay_frame,
                       [this](const logic::enums::obj_list& in_objects) { make_bullet(in_objects); }, objects,
                       false) == 1;
}

void bullet_mgr::make_bullet(const logic::enums::obj_list& in_objects) {
  if (!in_objects || in_objects->empty()) return;
  if (const auto* record = std::any_cast<record_ptr>(&in_objects->front())) dispatch_make(*record);
}

bool bullet_mgr::attack(const bullet_obj_data* in_record) const {
  if (in_record == nullptr || !in_record->target_data().is_valid()) return false;
  ns_unit::unit* target = in_record->target();
  if (target == nullptr || target->is_dead()) return false;
  const bullet_links& links = bullet_links::instance();
  // The hook may be empty and its result is not used: attack returns true once the target is found
  // alive, even if nothing was hurt.
  if (links.hurt) links.hurt(*target, *in_record);
  if (in_record->is_main_target()) ns_camera::camera_mgr::instance().shake(SHAKE_AMOUNT, in_record->shake_time());
  return true;
}

bool bullet_mgr::dispatch_make(record_ptr in_record) {
  if (!in_record) return false;
  return event_make.dispatch(std::move(in_record));
}

bool bullet_mgr::dispatch_reset() { return event_reset.dispatch(); }

bullet_mgr& bullet_mgr::instance() {
  static bullet_mgr mgr;
  return mgr;
}

std::shared_ptr<bullet_data> bullet_mgr::get_data(int32_t in_bullet_index) const {
  return local_data::instance().get_data_using_index(in_bullet_index);
}

std::shared_ptr<bullet_unit_data> bullet_mgr::get_bullet_unit_data(int32_t in_bullet_unit_type) const {
  return local_bullet_unit_data::instance().get_data_using_index(in_bullet_unit_type);
}

float bullet_mgr::calc_scale(int32_t in_bullet_index, bool in_is_boss, float) {
  if (in_bullet_index == bullet_enum::IRONBALL_DURIAN || in_is_boss) return 1.0f;
  return 0.6f;
}

}  // namespace ns_bullet
