#pragma once
// Common base of the projectile views: the hit record of the current
// flight, whether the flight has started and whether it has already hit,
// the completion event the bullet list pools it on, and the placing and
// waiting every view shares.
#include <cstdint>
#include <memory>

#include "combat/bullet_obj_data.h"
#include "engine/routine.h"
#include "engine/vec.h"
#include "frame/component_custom_callback.h"
#include "frame/multicast_event.h"
#include "frame/pool_abstract.h"

namespace ns_bullet {

class bullet_data;

class bullet_abstract : public ns_custom::callback::ComponentCustomCallback, public ns_pool::pool_item {
 public:
  using record_ptr = std::shared_ptr<bullet_obj_data>;

  multicast_event<void(bullet_abstract*)> event_complete;

  void dispose() override;
  bool is_same_index(int in_index) const override { return in_index == bullet_index_; }
  engine::game_object* get_game_obj() const override { return owner(); }
  engine::object* life_object() override { return this; }
  // Stores the record and takes its bullet index; false without record. The
  // views place themselves and start the flight.
  virtual bool init(record_ptr in_record) { return set_bullet_obj_data(std::move(in_record)); }
  virtual bool set_data(record_ptr in_record) { return set_bullet_obj_data(std::move(in_record)); }
  // Drops the record and both flags and stops any tween of the object.
  virtual void reset();
  bool set_bullet_obj_data(record_ptr in_record);
  void reset_hurt() { did_hurt_ = false; }
  // The hit, once per flight: the bullet manager's attack with the record.
  bool do_hurt();
  bool dispatch_complete() { return event_complete.dispatch(this); }
  void show();
  void hide();
  void stop_tween();
  bool is_from_boss() const;

  int32_t bullet_index() const { return bullet_index_; }
  bullet_enum::item_type type() const { return type_; }
  const bullet_obj_data* record() const { return bullet_obj_data_.get(); }
  bool did_start() const { return did_start_; }
  bool did_hurt() const { return did_hurt_; }

 protected:
  // The record's row; null without record or row.
  std::shared_ptr<bullet_data> row() const;
  // The launch point: the record's start, each component 0 replaced by the attacker's; none without attacker.
  std::optional<engine::vec3> start_point() const;
  // The point on the target: its centre with a jitter of ±in_jitter, clamped to its body (for the defence
  // line a random height inside it); also the record's hit rectangle. None without target entry.
  std::optional<engine::vec3> dest_point(float in_jitter);
  // Starts the flight now, or after the record's delay in game time; false without record or when started.
  bool start_flight();
  // The view's own flight.
  virtual void start_move() = 0;

  int32_t bullet_index_ = -1;
  record_ptr bullet_obj_data_;
  bullet_enum::item_type type_ = bullet_enum::item_type::NONE;
  bool did_hurt_ = false;
  bool did_start_ = false;

 private:
  engine::routine wait_then_move(float in_delay);
  engine::routine_handle delay_;
};

}  // namespace ns_bullet
