/*
 * Serves the make, hide and reset events of particle_mgr by moving items between the live list and
 * the pool of hidden ones. A make request takes a pooled item of its type if there is one and
 * otherwise starts a load, whose result arrives in onItemMakeComplete. Items that die out, are
 * hidden or are reset all go through park back to the pool. For requests with a unit, pending_
 * notes the type and unit id, so that a hide or reset can call off a load before its item appears.
 */
#include "combat/particle_list.h"

#include <algorithm>

#include "combat/particle_mgr.h"
#include "combat/visual_settings.h"
#include "engine/game_object.h"
#include "units/unit.h"

namespace ns_particle {

void particle_list::awake() {
  init();
  add_event();
}

bool particle_list::init() {
  if (factory_) return false;
  // The lambda holds its own handle on the alive flag and checks it before touching the list,
  // since a load may end after the list is gone.
  factory_ = std::make_unique<particle_factory>([this, alive = listener_life().state()](particle_item* in_item) {
    if (*alive) onItemMakeComplete(in_item);
  });
  return true;
}

bool particle_list::add_event() {
  if (!ComponentCustomCallback::add_event()) return false;
  particle_mgr& mgr = particle_mgr::instance();
  listen(mgr.event_make, this, &particle_list::onItemMake);
  listen(mgr.event_hide, this, &particle_list::onItemHide);
  listen(mgr.event_reset, this, &particle_list::onReset);
  return true;
}

void particle_list::dispose() {
  ComponentCustomCallback::dispose();
  if (factory_) factory_->dispose();
  items_.dispose();
  pending_.clear();
}

void particle_list::onItemMake(int32_t in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                               bool in_use_parent) {
  make_item(in_type, in_x, in_y, in_scale, in_unit, in_use_parent);
}

bool particle_list::make_item(int32_t in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                              bool in_use_parent) {
  if (!ns_effect::visuals_enabled() || !particle_mgr::is_valid_type(in_type) || !factory_) return false;
  const int32_t unit_id = in_unit != nullptr ? in_unit->id() : -1;
  // Refuses a second particle of the same type while one is live or loading for that unit.
  // Requests without a unit skip this test, so one type can play in several places at once.
  if (in_unit != nullptr && (get_item(in_type, unit_id) != nullptr || is_pending(in_type, unit_id))) return false;
  if (particle_item* found = pop_item(in_type)) return reuse(found, in_x, in_y, in_scale, in_unit, in_use_parent);
  if (!factory_->make(in_type, in_x, in_y, in_scale, in_unit, in_use_parent)) return false;
  // Noted only once the factory has accepted the request, so a refused one leaves no pair that
  // would block later requests.
  if (in_unit != nullptr) pending_.emplace_back(in_type, unit_id);
  return true;
}

bool particle_list::reuse(particle_item* in_item, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                          bool in_use_parent) {
  if (!particle_factory::set_info(in_item, in_x, in_y, in_scale, in_unit, in_use_parent)) {
    push_item(in_item);  // still hidden: back where it came from
    return false;
  }
  // Activation starts the play through on_enable, so it has to follow placing and scaling.
  in_item->owner()->set_active(true);
  add_item(in_item);
  return true;
}

void particle_list::onItemMakeComplete(particle_item* in_item) {
  if (in_item == nullptr) return;
  // The subscription stays on the item while it is pooled, which is why reuse does not subscribe
  // again.
  if (!in_item->is_event_complete_exist()) in_item->event_complete.subscribe(this, &particle_list::onComplete);
  // An item attached to a unit must still find its pair. If a hide came during the load, the pair
  // is gone and the finished item is parked instead of shown. Unit id -1 means it is attached to
  // none, so no pair is looked for.
  const bool was_asked = in_item->unit_id() < 0 || take_pending(in_item->particle_type(), in_item->unit_id());
  if (!factory_->last_placed() || !was_asked) {
    park(in_item);
    return;
  }
  add_item(in_item);
}

bool particle_list::is_pending(int32_t in_type, int32_t in_unit_id) const {
  return std::find(pending_.begin(), pending_.end(), std::pair{in_type, in_unit_id}) != pending_.end();
}

bool particle_list::take_pending(int32_t in_type, int32_t in_unit_id) {
  auto it = std::find(pending_.begin(), pending_.end(), std::pair{in_type, in_unit_id});
  if (it == pending_.end()) return false;
  pending_.erase(it);
  return true;
}

// Covers both states a request can be in: dropping the pair calls off a load, and remove_item
// hides a particle that is already live.
void particle_list::onItemHide(int32_t in_type, ns_unit::unit* in_unit) {
  if (in_type < 0 || in_unit == nullptr) return;
  take_pending(in_type, in_unit->id());
  remove_item(in_type, in_unit->id());
}

bool particle_list::remove_item(int32_t in_type, int32_t in_unit_id) {
  particle_item* found = get_item(in_type, in_unit_id);
  if (found == nullptr) return false;
  // Leaves the live list before it enters the pool, so an item is not in both at once.
  remove_item(found);
  park(found);
  return true;
}

void particle_list::remove_item(particle_item* in_item) { items_.remove(in_item); }

particle_item* particle_list::get_item(int32_t in_type, int32_t in_unit_id) const {
  return items_.find_if(
      [&](const particle_item& p) { return p.particle_type() == in_type && p.unit_id() == in_unit_id; });
}

particle_item* particle_list::pop_item(int32_t in_type) { return items_.pop(in_type); }
void particle_list::add_item(particle_item* in_item) { items_.add(in_item); }
void particle_list::push_item(particle_item* in_item) { items_.push(in_item); }

// Reached from the item's own alive check when its systems have died out.
void particle_list::onComplete(particle_item* in_item) {
  if (in_item == nullptr) return;
  remove_item(in_item);
  park(in_item);
}

// A negative id resets the whole list; 0 and above name one unit.
void particle_list::onReset(int32_t in_unit_id) {
  if (in_unit_id < 0)
    reset_all();
  else
    reset_using_unit(in_unit_id);
}

bool particle_list::reset_all() {
  pending_.clear();
  // The items leave the live list in one pass first, so parking them does not change a list that
  // is being walked.
  const std::vector<particle_item*> all = items_.take_if([](const particle_item&) { return true; });
  reset(all);
  // Tells whether live items were reset; calling off loads alone gives false.
  return !all.empty();
}

bool particle_list::reset_using_unit(int32_t in_unit_id) {
  std::erase_if(pending_, [in_unit_id](const auto& p) { return p.second == in_unit_id; });
  const std::vector<particle_item*> found =
      items_.take_if([in_unit_id](const particle_item& p) { return p.unit_id() == in_unit_id; });
  reset(found);
  return !found.empty();
}

// Hidden before pooling, because reuse counts on the switch from inactive to active to start the
// next play. The item must not be null.
void particle_list::park(particle_item* in_item) {
  in_item->owner()->set_active(false);
  push_item(in_item);
}

void particle_list::reset(const std::vector<particle_item*>& in_list) {
  for (particle_item* p : in_list) park(p);
}

}  // namespace ns_particle
