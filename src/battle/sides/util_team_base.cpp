/*
 * Answers and acts for one side, finding the current side through team() when it is needed instead
 * of holding on to it. Geometry comes from set_default_pos_internal and feeds the placement sums;
 * positioners are made on demand and kept. Defense-object deaths and joker swaps are passed to
 * util_defense_obj and util_joker, which call back into this class to find units.
 */
#include "battle/sides/util_team_base.h"

#include "battle/sides/side_links.h"
#include "battle/sides/team_base.h"
#include "battle/sides/util_defense_obj.h"
#include "battle/sides/util_joker.h"
#include "combat/util_ability.h"
#include "frame/battle_mgr.h"
#include "units/maker_gift_registry.h"
#include "units/unit.h"
#include "units/unit_mgr.h"
#include "units/world_rect_mgr.h"

namespace ns_team {

util_team_base::~util_team_base() = default;

team_base* util_team_base::team() const {
  return side_cast_.get(battle_mgr::instance().get_team(team_type_));
}

// Without a current side this is NONE, although team_type_ still holds the kind.
int util_team_base::get_team_type() const { return team() != nullptr ? team_type_ : team_enum::NONE; }

// ---- geometry ----

bool util_team_base::set_default_pos_internal(float in_start_x, int in_dir) {
  dir_offset_ = in_dir;
  start_origin_x_ = in_start_x;
  // in_dir signs each distance: start 10 and direction -1 give a unit offset of -2 and a crystal
  // at 8.6, and defense_line_x then yields 0.6.
  unit_offset_x_ = UNIT_OFFSET * static_cast<float>(in_dir);
  crystal_x_ = in_start_x + CRYSTAL_SPACE * static_cast<float>(in_dir);
  // Keeps the starting place, which set_crystal_x leaves alone.
  crystal_x_origin_ = crystal_x_;
  return true;
}

float util_team_base::vs_mode_start_x() const {
  constexpr float CENTRE_GAP = 5.0f;
  constexpr float UNIT_STEPS = 4.0f;
  // With UNIT_OFFSET 2 this lies 13 from the centre, against the direction: centre 20 gives 7 for
  // direction 1 and 33 for -1. Before the geometry is set both terms are 0 and the centre itself
  // comes back.
  return logic::world_rect_mgr::instance().unit_appear_rect_pos_center_x() -
         CENTRE_GAP * static_cast<float>(dir_offset_) - UNIT_STEPS * unit_offset_x_;
}

// ---- placement ----

side_positioner* util_team_base::positioner(pos_kind in_kind) {
  const auto slot = static_cast<size_t>(in_kind);
  if (slot >= positioners_.size()) return nullptr;
  const side_links& links = side_links::instance();
  // While no maker is registered the slot stays null, so a later call tries again.
  if (!positioners_[slot] && links.make_positioner) positioners_[slot] = links.make_positioner(team_type_, in_kind);
  return positioners_[slot].get();
}

bool util_team_base::refresh_pos_pvp(unit* in_unit, int32_t in_unit_count, int32_t in_total_count) {
  side_positioner* slot = in_unit != nullptr ? positioner(pos_kind::SLOT) : nullptr;
  return slot != nullptr && slot->refresh_pos_unit(*this, in_unit, in_unit_count, in_total_count);
}

bool util_team_base::refresh_pos_soldier(unit* in_hero) {
  side_positioner* slot = in_hero != nullptr ? positioner(pos_kind::SLOT) : nullptr;
  return slot != nullptr && slot->refresh_pos_soldier(*this, in_hero);
}

bool util_team_base::reset_game_obj_make_count() {
  game_obj_make_count_dic_.clear();
  return true;
}

// ---- side-wide operations ----

bool util_team_base::reset_init(team_enum::battle_type in_battle_type) {
  team_base* side = team();
  return side != nullptr && side->reset_init(in_battle_type);
}

bool util_team_base::reset_units() {
  const unit_list units = all_units();
  for (unit* each : units) each->reset(true);
  return !units.empty();
}

void util_team_base::set_state_idle() {
  for (unit* each : all_units()) each->set_state_idle();
}

bool util_team_base::battle_start() {
  team_base* side = team();
  if (side == nullptr || side->get_unit_index_list().empty()) return false;
  // This reset comes before any unit starts, and the line is then asked for once so that each unit
  // is told the same.
  side->reset_pos_rect();
  const bool is_line = get_is_defense_line_exist();
  for (unit* each : all_units()) ns_unit::unit_mgr::instance().battle_start(each, is_line);
  return true;
}

// ---- deaths ----

bool util_team_base::unit_dead(unit_type in_unit_type, int32_t in_unit_index, int32_t in_inventory_index,
                               bool in_is_direct, bool in_is_enable_dead_list, bool in_is_enable_do_before_dead) const {
  for (unit* each : all_units()) {
    // Only the first living match in join order is killed; dead ones are passed over so that a
    // later living twin can be found.
    if (each->is_dead() || each->unit_type() != in_unit_type || each->index() != in_unit_index) continue;
    // A negative inventory index matches any; from 0 up it must be equal.
    if (in_inventory_index >= 0 && each->inventory_index() != in_inventory_index) continue;
    return each->dead(in_is_direct, in_is_enable_dead_list, in_is_enable_do_before_dead);
  }
  return false;
}

bool util_team_base::change_state_after_defense_line_dead() const {
  const unit_list units = all_units();
  for (unit* each : units) {
    if (each->is_dead()) continue;
    each->reset_target();
    ns_unit::unit_mgr::instance().reset_basic_state(each, false, false);
  }
  // Tells whether the side has units at all, even if each was dead and skipped.
  return !units.empty();
}

bool util_team_base::check_dead_defense_obj(const ns_unit::unit_dead_data& in_data) const {
  return util_defense_obj::check_dead_defense_obj(*this, in_data);
}

bool util_team_base::remove_ability(const unit* in_src_unit) const {
  if (in_src_unit == nullptr || in_src_unit->team() == team_enum::NONE || in_src_unit->id() < 0) return false;
  const team_base* side = team();
  if (side == nullptr) return false;
  // Reports that the side has units, not that something was taken away.
  const bool any = side->unit_count() > 0;
  // Runs for every removal against both sides: only the units the maker gave
  // something to are asked, each if it is still one of this side's.
  const auto* holders = ns_unit::maker_gift_registry::instance().holders(in_src_unit->team(), in_src_unit->id());
  if (holders == nullptr) return any;
  const ns_unit::util_ability& abilities = ns_unit::util_ability::instance();
  for (size_t i = 0; i < holders->size(); ++i) {
    unit* each = (*holders)[i].get();
    // The lookup by id must give back this very unit: one that left the side or belongs to another
    // fails the test, as does one whose id now names a different unit.
    if (each == nullptr || each == in_src_unit || side->get_unit(each->id()) != each || each->is_dead()) continue;
    abilities.remove_ability(each, in_src_unit);
    abilities.remove_stat(each, in_src_unit);
  }
  return any;
}

bool util_team_base::joker_use(int32_t in_src_hero_index, int32_t in_src_squad_id, int32_t in_joker_hero_index,
                               float in_x, float in_y) const {
  return util_joker::joker_use(team(), *this, in_src_hero_index, in_src_squad_id, in_joker_hero_index, in_x, in_y);
}

bool util_team_base::joker_use(const ns_unit::unit_dead_data& in_data) const {
  return util_joker::joker_use(team(), *this, &in_data);
}

// ---- saved targets ----

ns_unit::unit* util_team_base::get_saved_target(const unit* in_unit, bool in_is_check_hurtable) const {
  return util_target_saved_.get_target(in_unit, in_is_check_hurtable);
}

bool util_team_base::save_saved_target(const unit* in_unit, unit* in_target) {
  // Kept until reset_target_saved, or until another save under the same key replaces it.
  return util_target_saved_.save_target(in_unit, in_target);
}

}  // namespace ns_team
