/*
 * Produces and revives the units of one side and one type, and keeps the ids of those in battle.
 * make_item asks the pool first and the factory second, then names, shows and resets the unit and,
 * if asked, announces it. revival_internal takes the same path unannounced, so that it can place
 * and revive the unit before listeners hear of it. The id list holds plain numbers; later lookups
 * turn them into units through the side's team object.
 */
#include "units/unit_list_abstract.h"

#include <algorithm>

#include "engine/game_object.h"
#include "frame/battle_mgr.h"
#include "frame/team_abstract.h"
#include "units/game_obj_enum.h"
#include "units/unit.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"
#include "units/util_unit.h"
#include "units/unit_pool.h"
#include "units/unit_revival_data.h"

namespace ns_unit {

namespace {

const char* team_short_name(ns_team::team_enum::team_type in_team) {
  if (in_team == ns_team::team_enum::MY_TEAM) return "m";
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return "e";
  return "n";
}

}  // namespace

unit_list_abstract::unit_list_abstract(team_type in_team, int32_t in_item_default_id,
                                       unit_enum::unit_type in_unit_type)
    : team_(in_team), item_last_id_(in_item_default_id), item_default_id_(in_item_default_id),
      unit_type_(in_unit_type) {
  // Virtual calls made during construction do not reach a derived override, so the qualified name
  // shows which init runs. A derived list has to do its own setup in its own constructor.
  unit_list_abstract::init();
}

void unit_list_abstract::init() { reset_init(); }

// Leaves the list without id storage and factory: add_unit_id and remove_unit_id answer false and
// unit_count is 0 until reset_init creates the storage again. The default id is cleared too, so
// ids drawn afterwards start at 1.
void unit_list_abstract::dispose() {
  unit_id_items_.reset();
  factory_.reset();
  team_ = ns_team::team_enum::NONE;
  item_last_id_ = item_default_id_ = 0;
}

// Also brings the storage back after dispose. Numbering starts over, so an id handed out earlier
// can be handed out again.
void unit_list_abstract::reset_init() {
  unit_id_items_.emplace();
  reset_last_item_id();
}

unit* unit_list_abstract::make_item(const unit_make_data* in_make_data, bool in_is_dispatch, bool in_need_reset_detail) {
  if (in_make_data == nullptr) return nullptr;
  unit* made = make_item_internal(*in_make_data);
  if (made == nullptr) return nullptr;
  set_instance_name(made);
  if (engine::game_object* obj = made->get_game_obj()) obj->set_active(true);
  // A unit from the pool left its last life hidden with its model stopped: stopped, its entrance and
  // attacks would never end.
  made->ani_resume();
  made->reset(in_need_reset_detail);
  // The appear state shows the model again.
  if (made->has_appear_ani() && made->view() != nullptr) made->view()->set_model_visible(false);
  // The announcement comes last, so that listeners get a unit already named, active and reset.
  if (in_is_dispatch) battle_mgr::instance().event_unit_add.dispatch(made);
  return made;
}

// The factory's template path is part of the pool lookup; without a factory it is empty and only
// the pool can supply a unit. A pooled unit that refuses the data ends the attempt with null, and
// the factory is not tried.
unit* unit_list_abstract::make_item_internal(const unit_make_data& in_make_data) {
  const std::string path = factory_ ? factory_->template_path(in_make_data) : std::string();
  if (unit* pooled = unit_pool::instance().pop(unit_type_, in_make_data.index(), path)) {
    if (pooled->init(&in_make_data, true)) return pooled;
    // Not lost: it waits, hidden, for make data it can take.
    unit_pool::instance().push(pooled);
    return nullptr;
  }
  return factory_ ? factory_->make(in_make_data) : nullptr;
}

bool unit_list_abstract::revival_internal(const unit_make_data* in_make_data, unit_revival_data* io_revival_data) {
  if (in_make_data == nullptr || io_revival_data == nullptr || !io_revival_data->is_valid()) return false;
  // Made without a dispatch, since position, id and revived state are still to be settled.
  unit* made = make_item(in_make_data, false, true);
  if (made == nullptr) return false;
  battle_mgr& battle = battle_mgr::instance();
  const ns_team::util_team_abstract* side = battle.get_util_team(made->team());
  if (side == nullptr) return false;
  made->set_pos(io_revival_data->pos_.x, io_revival_data->pos_.y);
  // The old id returns only while no unit of the side holds it.
  if (side->get_unit_using_id(io_revival_data->unit_id_) != nullptr) io_revival_data->unit_id_ = made->id();
  // The record's id is decided by now: if the old id is 5001 and a unit of the side holds it, the
  // record carries the fresh unit's id, for instance 5007.
  if (!util_unit::instance().revival_after_make(made, io_revival_data, true)) return false;
  battle.event_unit_add.dispatch(made);
  unit_mgr::instance().battle_start(made, side->get_is_defense_line_exist());
  const unit_links& links = unit_links::instance();
  // The hook may be unset, so it is tested before the call.
  if (made->unit_type() == unit_enum::HERO && links.dispatch_hero_revival)
    links.dispatch_hero_revival(made->team(), made->index());
  return true;
}

// An enemy with file name slime and id 5001 becomes e_slime_5001; a ghost of MY_TEAM with id 12
// becomes m_ghost_12. A ghost still needs a file name, because the empty test comes first.
bool unit_list_abstract::set_instance_name(unit* in_unit) {
  if (in_unit == nullptr || in_unit->get_game_obj() == nullptr) return false;
  const std::string file = in_unit->file_name();
  if (file.empty()) return false;
  // A ghost shows another unit: its name says what it is.
  const bool is_ghost =
      in_unit->unit_type() == unit_enum::GAME_OBJ && in_unit->index() == game_obj::game_obj_enum::GHOST;
  in_unit->get_game_obj()->set_name(std::string(team_short_name(in_unit->team())) + "_" +
                                    (is_ghost ? std::string("ghost") : file) + "_" + std::to_string(in_unit->id()));
  return true;
}

bool unit_list_abstract::add_unit_id(int32_t in_id) {
  if (in_id < 0 || !unit_id_items_) return false;
  unit_id_items_->push_back(in_id);
  return true;
}

// Erases the first match and keeps the order of the rest, so later ids move down one position.
bool unit_list_abstract::remove_unit_id(int32_t in_id) {
  if (in_id < 0 || !unit_id_items_) return false;
  const auto it = std::find(unit_id_items_->begin(), unit_id_items_->end(), in_id);
  if (it == unit_id_items_->end()) return false;
  unit_id_items_->erase(it);
  return true;
}

int32_t unit_list_abstract::get_unit_id(int32_t in_position) const {
  if (!unit_id_items_ || in_position < 0 || in_position >= unit_count()) return -1;
  return (*unit_id_items_)[static_cast<size_t>(in_position)];
}

// Returns a separate vector, so a caller may let units die while looping over it, even if a death
// alters unit_id_items_. Ids the side does not resolve are passed over.
std::vector<unit*> unit_list_abstract::living_units_of_maker(int32_t in_maker_id) const {
  std::vector<unit*> found;
  const ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(team_);
  if (in_maker_id < 0 || !unit_id_items_ || side == nullptr) return found;
  for (const int32_t id : *unit_id_items_) {
    unit* each = side->get_unit_using_id(id);
    if (each != nullptr && !each->is_dead() && each->maker_id() == in_maker_id) found.push_back(each);
  }
  return found;
}

int32_t unit_list_abstract::get_unit_count_using_maker_id(int32_t in_maker_id, int32_t in_unit_index,
                                                          unit_enum::make_type in_make_type) const {
  int32_t count = 0;
  for (const unit* each : living_units_of_maker(in_maker_id))
    if ((in_make_type == unit_enum::make_type::NONE || each->make_type() == in_make_type) &&
        (in_unit_index < 0 || each->index() == in_unit_index))
      ++count;
  return count;
}

bool unit_list_abstract::remove_item_using_index_and_maker_id(int32_t in_unit_index, int32_t in_maker_id) const {
  if (in_unit_index < 0) return false;
  bool removed = false;
  // The call to dead has to stand before removed in the condition: the other way round,
  // short-circuiting would skip dead after the first success and leave the remaining units alive.
  for (unit* each : living_units_of_maker(in_maker_id))
    if (each->index() == in_unit_index) removed = each->dead(true, false, false) || removed;
  return removed;
}

}  // namespace ns_unit
