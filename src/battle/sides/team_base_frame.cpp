// The side's frame: its units' brains, the border pass, the removal of the
// dead; and its set-up and disposal around a battle.
#include "battle/sides/team_base.h"

#include <algorithm>

#include "battle/sides/side_cast_cache.h"
#include "battle/sides/util_border_unit.h"
#include "battle/sides/util_dead_index.h"
#include "battle/sides/util_pos_rect.h"
#include "battle/sides/util_team_base.h"
#include "combat/effect_mgr.h"
#include "combat/global_buff_mgr.h"
#include "combat/particle_mgr.h"
#include "frame/battle_mgr.h"
#include "frame/util_mgr.h"
#include "items/battle_card_list.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_list_abstract.h"
#include "units/unit_pool.h"
#include "units/unit_revival_data.h"

namespace ns_team {

namespace {

// Asked twice for every removal.
util_team_base* side_util(team_enum::team_type in_team) {
  // Each side has a cache of its own, so a caller that asks for both sides in turn, as remove_unit
  // does, does not have them compete for one. Anything but MY_TEAM goes to `theirs`.
  static const side_cast_cache<util_team_abstract, util_team_base> mine, theirs;
  const auto& cache = in_team == team_enum::MY_TEAM ? mine : theirs;
  return cache.get(battle_mgr::instance().get_util_team(in_team));
}

}  // namespace

void team_base::update(float in_time_elapsed, bool in_need_update_cooltime) {
  update_side(in_time_elapsed, in_need_update_cooltime);
}

// Without a util team, as after dispose, nothing runs and the answer is false. Countdowns are
// updated after the units, so one started during the unit pass already takes part in this frame's
// countdown update.
bool team_base::update_side(float in_time_elapsed, bool in_need_update_cooltime) {
  if (util_team_ == nullptr) return false;
  // A saved target lives for one update of its side.
  util_team_->reset_target_saved();
  update_units(in_time_elapsed, in_need_update_cooltime);
  // With the flag off, cards and countdowns stand still while the units still update; they are
  // handed the flag to decide for themselves.
  if (in_need_update_cooltime) {
    update_card(in_time_elapsed);
    update_cooltime(in_time_elapsed);
  }
  return true;
}

bool team_base::update_units(float in_time_elapsed, bool in_need_update_cooltime) {
  if (unit_ids_.empty()) return false;
  bool is_border_pass = false;
  // The running countdown is the only timer of the border pass. It is started again in the same
  // step as the reset, so the next frames skip the pass until it has ended.
  if (!cooltime_.is_exist(ns_unit::cooltime_enum::TEAM_LEFT_RIGHT_UNIT_REFRESH)) {
    reset_border_unit();
    add_cooltime_left_right_unit_refresh();
    is_border_pass = true;
  }
  std::vector<unit*> dead;
  // Units made during the pass (summons) wait for the next frame.
  const size_t count = unit_ids_.size();
  // `count` keeps newcomers out, and the second bound keeps the index in range should the list get
  // shorter while a brain runs.
  for (size_t i = 0; i < count && i < unit_ids_.size(); ++i) {
    // A unit's frame reads its brain, then the brain's parts, each an
    // allocation of its own and, in a large side, out of the cache by the
    // unit's turn: they are asked for a few units ahead, each step reading
    // only what the step before asked for.
    if (i + 3 < unit_refs_.size()) unit_refs_[i + 3].prefetch();
    if (const unit* ahead = i + 2 < unit_refs_.size() ? unit_refs_[i + 2].get() : nullptr)
      __builtin_prefetch(ahead->brain());
    if (const unit* next = i + 1 < unit_refs_.size() ? unit_refs_[i + 1].get() : nullptr)
      if (const auto* brain = next->brain()) brain->prefetch_parts();
    unit* each = unit_at(i);
    // A destroyed unit reads as null. Such a unit, or one not yet initialised, is passed over
    // without being counted among the dead.
    if (each == nullptr || !each->did_init()) continue;
    // The dead are gathered and taken out after the loop, because an erase here would move later
    // units up a place and the walk would skip one. They get no brain update and are not offered
    // as border units.
    if (each->is_state(ns_unit::unit_enum::state_type::DEAD)) {
      dead.push_back(each);
      continue;
    }
    each->update_brain(in_time_elapsed, in_need_update_cooltime);
    // This follows the brain update, so a unit is measured where it stands after its step.
    if (is_border_pass) find_border_unit(each);
  }
  if (!dead.empty()) remove_units(dead);
  return true;
}

bool team_base::update_card(float in_time_elapsed) { return card_list_ && card_list_->update(in_time_elapsed); }

bool team_base::update_cooltime(float in_time_elapsed) { return cooltime_.update(in_time_elapsed, false); }

bool team_base::remove_units(const std::vector<unit*>& in_units) {
  if (!has_unit_map_ || in_units.empty()) return false;
  // The rest stay dead in the side and are collected again next frame.
  const size_t handled = std::min(in_units.size(), static_cast<size_t>(REMOVE_MAX_PER_FRAME));
  for (size_t i = 0; i < handled; ++i) {
    unit* each = in_units[i];
    if (each == nullptr) continue;
    // All that the death event needs is copied out first, since remove_unit gives the unit to the
    // pool. The event is raised last, so its listeners no longer find the unit in the side.
    const ns_unit::unit_enum::unit_type type = each->unit_type();
    const int32_t index = each->index();
    const int32_t id = each->id();
    const int32_t squad_id = each->squad_id();
    const ns_frame::vec2 pos{each->x(), each->y()};
    const ns_frame::vec2 center{each->center_x(), each->center_y()};
    remove_unit(*each);
    battle_mgr::instance().dispatch_unit_dead(type, index, team_, pos, center, id, squad_id);
  }
  return true;
}

void team_base::remove_unit(unit& io_unit) {
  // The id is copied up front and serves the particle, grid, map and list clean-up below, most of
  // which comes after the push to the pool.
  const int32_t id = io_unit.id();
  ns_effect::effect_mgr::instance().show_dead_using_unit(&io_unit);
  ns_particle::particle_mgr::instance().dispatch_reset(id);
  ns_unit::unit_pool::instance().push(&io_unit);
  add_dead_index(&io_unit);
  // The grid entry is found through the cell index held in the unit's data, so a unit without data
  // is not looked for in the grid.
  if (util_pos_rect_ && io_unit.data() != nullptr) util_pos_rect_->remove_item(io_unit.data()->pos_rect_index(), id);
  ns_global_buff::global_buff_mgr::instance().remove_after_unit_dead(&io_unit);
  // Both sides are visited because a unit can have given abilities to friends and foes alike.
  for (const team_type side : {team_enum::MY_TEAM, team_enum::ENEMY_TEAM})
    if (const util_team_base* util = side_util(side)) util->remove_ability(&io_unit);
  units_.erase(id);
  // Kept cell reads hold places, and the erase below shifts those. The new stamp makes them be
  // looked up again instead of pointing at a neighbour.
  members_stamp_ = next_stamp();
  // Ids are unique in the side, so one place holds it in both lists; the
  // units after it move up a place.
  if (const auto place = std::find(unit_ids_.begin(), unit_ids_.end(), id); place != unit_ids_.end()) {
    // The place is worked out before either erase, as both lists must lose the same one. With ids
    // 4, 7, 9 and 7 leaving, `at` is 1, and the loop then sets the place of 9 from 2 to 1.
    const auto at = static_cast<size_t>(place - unit_ids_.begin());
    unit_refs_.erase(unit_refs_.begin() + static_cast<std::ptrdiff_t>(at));
    unit_ids_.erase(place);
    for (size_t i = at; i < unit_ids_.size(); ++i)
      if (const auto later = units_.find(unit_ids_[i]); later != units_.end()) later->second.place = i;
  }
  if (ns_unit::unit_list_abstract* list = get_unit_list(io_unit.unit_type())) list->remove_unit_id(id);
}

// ---- revival records ----

bool team_base::is_enable_add_dead_index(const unit* in_unit) const {
  // The unit's own data must allow the record, and its type must be HERO or SOLDIER; monsters and
  // game objects leave none even when the flag is set.
  if (in_unit == nullptr || in_unit->data() == nullptr || !in_unit->data()->is_enable_dead_list_) return false;
  return in_unit->unit_type() == ns_unit::unit_enum::HERO || in_unit->unit_type() == ns_unit::unit_enum::SOLDIER;
}

bool team_base::add_dead_index(const unit* in_unit) {
  if (!util_dead_index_ || !is_enable_add_dead_index(in_unit)) return false;
  return util_dead_index_->add(std::make_shared<ns_unit::unit_revival_data>(in_unit, 1.0f));
}

bool team_base::reset_dead_index() { return util_dead_index_ && util_dead_index_->reset(); }

bool team_base::remove_dead_index(unit_type in_unit_type, int32_t in_unit_index) {
  return util_dead_index_ && util_dead_index_->remove(in_unit_type, in_unit_index);
}

bool team_base::remove_dead_index_using_squad(int32_t in_squad_id) {
  return util_dead_index_ && util_dead_index_->remove_using_squad(in_squad_id);
}

team_base::record team_base::pop_dead_unit_revival_data(int32_t in_unit_id) {
  // The caller gets shared ownership of the popped record, whereas get_last_dead_unit_revival_data
  // hands out a bare pointer that keeps nothing alive.
  return util_dead_index_ ? util_dead_index_->pop(in_unit_id) : nullptr;
}

const ns_unit::unit_revival_data* team_base::get_last_dead_unit_revival_data(int in_unit_type, int32_t in_unit_index,
                                                                            int32_t in_squad_id) const {
  if (!util_dead_index_) return nullptr;
  return util_dead_index_->get_last_dead_item(static_cast<unit_type>(in_unit_type), in_unit_index, in_squad_id).get();
}

// ---- grid occupancy ----

bool team_base::set_pos_rect(int32_t in_unit_id, int32_t in_prev_cell, int32_t in_new_cell) {
  // Without the grid, as after dispose_util_pos_rect, the writes here return false or do nothing
  // and get_pos_rect_item gives null, so callers need no check of their own.
  return util_pos_rect_ && util_pos_rect_->set_item(in_unit_id, in_prev_cell, in_new_cell);
}

void team_base::touch_pos_rect(int32_t in_cell) {
  if (util_pos_rect_) util_pos_rect_->touch(in_cell);
}

const std::vector<int32_t>* team_base::get_pos_rect_item(int32_t in_cell) const {
  return util_pos_rect_ ? util_pos_rect_->get_item(in_cell) : nullptr;
}

bool team_base::remove_pos_rect(int32_t in_cell, int32_t in_unit_id) {
  return util_pos_rect_ && util_pos_rect_->remove_item(in_cell, in_unit_id);
}

bool team_base::reset_pos_rect() { return util_pos_rect_ && util_pos_rect_->reset(); }

// ---- set-up and disposal ----

bool team_base::reset_init(role in_battle_type) {
  // The refusal comes before any change, so a disposed side keeps its old role.
  if (!util_dead_index_) return false;
  battle_type_ = in_battle_type;
  util_dead_index_->reset();
  cooltime_.reset();
  reset_pos_rect();
  reset_init_unit_list();
  reset_vel_squad();
  reset_vel_formation();
  dispose_units(true);
  return true;
}

bool team_base::reset_init_unit_list() {
  for (const auto& each : unit_lists_) each->reset_init();
  return !unit_lists_.empty();
}

bool team_base::dispose_units(bool in_use_pool) {
  // An empty side returns here with has_unit_map_ unchanged.
  if (!has_unit_map_ || unit_ids_.empty()) return false;
  for (const int32_t id : unit_ids_) {
    unit* each = get_unit(id);
    if (each == nullptr) continue;
    if (in_use_pool) ns_unit::unit_pool::instance().push(each);
    else util_mgr::instance().dispose(static_cast<engine::component*>(each));
  }
  // The map, the ids and the refs describe the same units and must be emptied together, with a new
  // stamp for the kept cell reads.
  units_.clear();
  members_stamp_ = next_stamp();
  unit_ids_.clear();
  unit_refs_.clear();
  // After pooling, the side stays open for new units; after real disposal it counts as having no
  // map.
  has_unit_map_ = in_use_pool;
  return true;
}

bool team_base::dispose_unit_list(bool in_is_drop) {
  for (const auto& each : unit_lists_) {
    if (in_is_drop) each->dispose();
    else each->reset_init();
  }
  // The types mirror the lists, so both go together. Without the drop, the lists stay and are
  // merely reset.
  if (in_is_drop) {
    unit_lists_.clear();
    unit_list_types_.clear();
  }
  return true;
}

bool team_base::dispose_util_dead_index() {
  if (!util_dead_index_) return false;
  util_dead_index_->dispose();
  util_dead_index_.reset();
  return true;
}

bool team_base::dispose_util_pos_rect() {
  if (!util_pos_rect_) return false;
  util_pos_rect_->dispose();
  util_pos_rect_.reset();
  return true;
}

void team_base::dispose() {
  // Callbacks go first, so the teardown below is not answered by this side's own handlers.
  CustomCallback::dispose();
  dispose_units(false);
  // Needed for a side that was already empty, where dispose_units returns before it touches the
  // flag.
  has_unit_map_ = false;
  dispose_unit_list(true);
  dispose_util_dead_index();
  dispose_util_pos_rect();
  // The util team is a plain pointer not owned here, so it is just forgotten; update_side then
  // returns false.
  util_team_ = nullptr;
}

}  // namespace ns_team
