/*
 * Keeps a component's list of routines and leaves enabling, pass skipping and scheduling to the
 * world of its owner. A routine is started through the world's scheduler, listed here, then run up
 * to its first suspension.
 */
#include "engine/component.h"

#include <algorithm>

#include "engine/routine_scheduler.h"
#include "engine/world.h"

namespace engine {

component::~component() { stop_all_routines(); }

void component::update() { owner_->world_->skip_pass(*this, detail::world::pass::update); }

void component::late_update() { owner_->world_->skip_pass(*this, detail::world::pass::late_update); }

void component::set_enabled(bool in_enabled) {
  // Without an owner there is no world to notify, so only the flag changes.
  if (owner_)
    owner_->world_->set_enabled(*this, in_enabled);
  else
    enabled_ = in_enabled;
}

bool component::is_active_and_enabled() const noexcept {
  return enabled_ && awoken_ && !torn_down_ && owner_ && owner_->active_in_hierarchy();
}

routine_handle component::start_routine(routine in_routine) {
  if (!in_routine.valid() || !owner_ || !enabled_ || destroying_ || torn_down_ ||
      !owner_->active_in_hierarchy() || owner_->is_destroying())
    return {};
  // Ended routines stay listed until the next start clears them out here.
  std::erase_if(routines_, [](const auto& s) { return s->finished; });
  auto state = owner_->world_->scheduler().start(*this, std::move(in_routine));
  if (!state) return {};
  // Listed before its first step, so that a step disabling us stops it too.
  routines_.push_back(state);
  detail::world& w = *owner_->world_;
  w.enter_game_code();
  detail::resume(*state);
  w.leave_game_code();
  return routine_handle(std::move(state));
}

void component::stop_routine(routine_handle& in_handle) {
  // A handle to another component's routine is left as it is, neither stopped nor emptied.
  if (in_handle.state() && in_handle.state()->owner == this) in_handle.stop();
}

void component::stop_all_routines() {
  // The list is moved out first, so the loop does not depend on routines_ while it stops them.
  std::vector<std::shared_ptr<detail::routine_state>> running = std::move(routines_);
  routines_.clear();
  for (const auto& s : running) detail::stop(*s);
}

}  // namespace engine
