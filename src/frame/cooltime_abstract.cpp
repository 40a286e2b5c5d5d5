/*
 * Owns one cooltime_item and forwards each operation to it, with a fixed answer when there is
 * none. init_item builds the item and routes its events to the subclass's handlers. dispose takes
 * both apart, and later calls then behave as for NONE.
 */
#include "frame/cooltime_abstract.h"

namespace ns_cooltime {

cooltime_abstract::cooltime_abstract(ns_timer::timer_enum::type in_timer_type) {
  init_item(in_timer_type);
}

void cooltime_abstract::init_item(ns_timer::timer_enum::type in_timer_type) {
  if (in_timer_type == ns_timer::timer_enum::NONE) return;
  item_ = std::make_unique<cooltime_item>(in_timer_type);
  // Connected from the base constructor, yet the handlers are virtual, so an event raised later
  // runs the subclass's override.
  complete_sub_ = item_->event_complete.connect(this, &cooltime_abstract::onComplete);
  update_sub_ = item_->event_update.connect(this, &cooltime_abstract::onUpdate);
}

int cooltime_abstract::start_timer(int32_t in_cooltime) {
  return item_ ? item_->start_timer(in_cooltime) : 0;
}

int cooltime_abstract::check_start_timer() { return item_ ? item_->check_start_timer() : 0; }

int cooltime_abstract::stop_timer() { return item_ ? item_->stop_timer() : 0; }

int32_t cooltime_abstract::cooltime_remain_sec() const {
  return item_ ? item_->cooltime_remain_sec() : -1;
}

void cooltime_abstract::set_cooltime_remain_sec(int32_t in_value) {
  if (item_) item_->set_cooltime_remain_sec(in_value);
}

void cooltime_abstract::dispose() {
  if (item_) item_->dispose();
  complete_sub_.reset();
  update_sub_.reset();
  item_.reset();
}

}  // namespace ns_cooltime
