// The side's queries: every one walks the side's ids in join order.
#include <algorithm>
#include <optional>

#include "battle/sides/team_base.h"
#include "battle/sides/util_border_unit.h"
#include "battle/sides/util_pos_rect.h"
#include "battle/sides/util_team_base.h"
#include "units/game_obj_kinds.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_list_abstract.h"
#include "units/unit_mgr.h"

namespace ns_team {

namespace {

using ns_unit::unit;
using ns_unit::unit_enum;

// Strict overlap of the unit's extent with [lo, hi]: touching is not overlapping.
bool overlaps(const unit& in_unit, float in_lo, float in_hi) { return in_unit.left() < in_hi && in_unit.right() > in_lo; }

// An interval on x that a unit must overlap. While is_used is false the bounds mean nothing and
// the filters skip the test.
struct span {
  bool is_used = false;
  float lo = 0.0f, hi = 0.0f;
};

// The source widened by the range; 0..0 without a source; no test for a range of 0 or less.
span source_span(const unit* in_src, float in_range) {
  // A source from 10 to 11 with a range of 2 gives 8 to 13. A range of 0 switches the test off; it
  // does not ask for contact with the source.
  if (in_range <= 0.0f) return {};
  // With 0..0 the strict test keeps just the units that straddle x 0, so a caller without a source
  // should pass a range of 0 to get them all.
  if (in_src == nullptr) return {true, 0.0f, 0.0f};
  return {true, in_src->left() - in_range, in_src->right() + in_range};
}

// The range query's test of one unit, built once per query.
struct range_filter {
  // Compared by address; null leaves no unit out.
  const unit* except;
  bool is_find_dead;
  bool is_find_defense_obj;
  span reach;
  // The unit must not be null, as it is read without a test. Callers drop the empty places first.
  bool keeps(const unit* in_unit) const {
    if (in_unit == except || (!is_find_dead && in_unit->is_dead())) return false;
    if (!is_find_defense_obj && ns_unit::game_obj::game_obj_kinds::is_defense_obj(in_unit)) return false;
    return !reach.is_used || overlaps(*in_unit, reach.lo, reach.hi);
  }
};

// A unit without a record answers -1, which can't match a floor asked for, since
// get_unit_using_floor refuses negative floors.
int32_t tower_floor_of(const unit& in_unit) { return in_unit.data() != nullptr ? in_unit.data()->tower_floor_ : -1; }

// The attack query's test of one unit, with what it needs of the attacker read once per query.
struct attack_filter {
  // May be null: then no unit is left out as the attacker itself, and the priority test is off.
  const unit* src;
  bool is_check_priority;
  // Whether units on tower floor 1 or higher may be taken; floor 0 and units outside towers don't
  // depend on it.
  bool is_tower_ok;
  unit_enum::attack_pos_type src_attack_pos;
  span reach;

  // None when the attacker cannot attack this side at all: it has no record,
  // or it is a short-range ground unit and the side has no ground unit.
  static std::optional<attack_filter> of(const team_base& in_side, const unit* in_src, bool in_is_check_range,
                                         float in_range) {
    // Stays NONE without an attacker. It is then never used for a priority, because
    // is_check_priority is false in that case.
    auto src_attack_pos = unit_enum::attack_pos_type::NONE;
    if (in_src != nullptr) {
      const ns_unit::unit_data* src_data = in_src->data();
      if (src_data == nullptr) return std::nullopt;
      src_attack_pos = src_data->attack_pos_type();
      const util_border_unit* border = in_side.border_unit();
      const bool is_short_ground = src_data->pos_type() == unit_enum::pos_type::GROUND &&
                                   src_data->range_type() == unit_enum::range_type::SHORT;
      // The count is the one the border unit holds from its last pass, so a ground unit that
      // joined since then does not open the side to short-range ground attackers until the next
      // pass. A missing border unit counts as no ground unit.
      if (is_short_ground && (border == nullptr || border->ground_unit_count() < 1)) return std::nullopt;
    }
    return attack_filter{in_src, in_is_check_range && in_src != nullptr,
                         ns_unit::unit_mgr::is_enable_attack_tower_unit(in_src), src_attack_pos,
                         source_span(in_src, in_range)};
  }

  // Tests run from the unit's own state to its record and end with the reach. A unit without a
  // record skips the floor and priority tests and can still be kept.
  bool keeps(const unit& in_each) const {
    // A dead unit is never hurt-enable.
    if (&in_each == src || !in_each.is_hurt_enable() || in_each.is_shield_ing()) return false;
    if (ns_unit::unit_mgr::is_momo(&in_each)) return false;
    const ns_unit::unit_data* data = in_each.data();
    // A unit on floor 2 is dropped unless the attacker may hit tower units, while floor 0 and -1
    // pass on to the next test.
    if (data != nullptr && data->tower_floor_ >= 1 && !is_tower_ok) return false;
    if (is_check_priority && data != nullptr &&
        ns_unit::unit_mgr::calc_range_type_priority(src_attack_pos, data->pos_type()) ==
            static_cast<int>(unit_enum::range_priority::DISABLE))
      return false;
    return !reach.is_used || overlaps(in_each, reach.lo, reach.hi);
  }
};

}  // namespace

// Ids that no longer lead to a unit are dropped, so the list can be shorter than the ids, but
// their order holds.
util_team_base::unit_list util_team_base::units_of(const team_base& in_side, const std::vector<int32_t>& in_ids) {
  unit_list found;
  found.reserve(in_ids.size());
  for (const int32_t id : in_ids)
    if (unit* each = in_side.get_unit(id)) found.push_back(each);
  return found;
}

// Reads by place in the id list, which spares a lookup per id. The dead are included, and callers
// that don't want them must test for it.
util_team_base::unit_list util_team_base::all_units() const {
  const team_base* side = team();
  if (side == nullptr) return {};
  const size_t count = side->get_unit_index_list().size();
  unit_list found;
  found.reserve(count);
  for (size_t i = 0; i < count; ++i)
    if (unit* each = side->unit_at(i)) found.push_back(each);
  return found;
}

unit* util_team_base::get_unit_using_id(int32_t in_id) const {
  const team_base* side = team();
  return in_id >= 0 && side != nullptr ? side->get_unit(in_id) : nullptr;
}

// A negative inventory index matches any inventory, while a negative type or unit index finds
// nothing. When several units match, the first joined is returned, dead or alive.
unit* util_team_base::get_unit_using_type(int in_unit_type, int32_t in_unit_index, int32_t in_inventory_index) const {
  if (in_unit_type < 0 || in_unit_index < 0) return nullptr;
  for (unit* each : all_units())
    if (each->unit_type() == in_unit_type && each->index() == in_unit_index &&
        (in_inventory_index < 0 || each->inventory_index() == in_inventory_index))
      return each;
  return nullptr;
}

unit* util_team_base::get_unit_using_floor(int32_t in_tower_id, int32_t in_floor) const {
  if (in_tower_id < 0 || in_floor < 0) return nullptr;
  for (unit* each : all_units())
    if (each->tower_id() == in_tower_id && tower_floor_of(*each) == in_floor) return each;
  return nullptr;
}

// The first living unit in join order, or null when the side is empty or all dead.
unit* util_team_base::get_alive_unit() const {
  for (unit* each : all_units())
    if (!each->is_dead()) return each;
  return nullptr;
}

// Works on a list already fetched, such as one cell's units; the list must hold no null. The
// overload of get_unit_list with a range applies the same filter to the whole side.
util_team_base::unit_list util_team_base::filter_range(const unit_list& in_units, const unit* in_except_unit,
                                                       bool in_is_find_dead_unit, const unit* in_src_unit,
                                                       float in_range, bool in_is_find_defense_obj) const {
  const range_filter filter{in_except_unit, in_is_find_dead_unit, in_is_find_defense_obj,
                            source_span(in_src_unit, in_range)};
  unit_list found;
  for (unit* each : in_units)
    if (filter.keeps(each)) found.push_back(each);
  return found;
}

util_team_base::unit_list util_team_base::get_unit_list(const unit* in_except_unit, bool in_is_find_dead_unit,
                                                        const unit* in_src_unit, float in_range,
                                                        bool in_is_find_defense_obj) const {
  // Filters the side's units in place of a copy of them all.
  const team_base* side = team();
  if (side == nullptr) return {};
  const range_filter filter{in_except_unit, in_is_find_dead_unit, in_is_find_defense_obj,
                            source_span(in_src_unit, in_range)};
  const size_t count = side->get_unit_index_list().size();
  unit_list found;
  found.reserve(count);
  // The null test must come before keeps, which reads the unit at once.
  for (size_t i = 0; i < count; ++i)
    if (unit* each = side->unit_at(i); each != nullptr && filter.keeps(each)) found.push_back(each);
  return found;
}

util_team_base::unit_list util_team_base::get_unit_list_using_rect(int32_t in_cell_index, const unit* in_except_unit,
                                                                   bool in_is_find_dead_unit, const unit* in_src_unit,
                                                                   float in_range,
                                                                   bool in_is_find_defense_obj) const {
  const team_base* side = team();
  // A missing side and a missing cell both end as null here, so past the next test the side can be
  // used freely. The cell only narrows the candidates; the range is still tested on each of them.
  const std::vector<int32_t>* ids = side != nullptr ? side->get_pos_rect_item(in_cell_index) : nullptr;
  if (ids == nullptr) return {};
  return filter_range(units_of(*side, *ids), in_except_unit, in_is_find_dead_unit, in_src_unit, in_range,
                      in_is_find_defense_obj);
}

// Here true adds the dead to the living; it does not select the dead alone.
util_team_base::unit_list util_team_base::get_unit_list(unit_type in_unit_type, bool in_is_find_dead_unit) const {
  unit_list found;
  for (unit* each : all_units())
    if (each->unit_type() == in_unit_type && (in_is_find_dead_unit || !each->is_dead())) found.push_back(each);
  return found;
}

// The flag runs opposite to in_is_find_dead_unit of the other queries: true leaves the dead out.
// Without skill indices the answer is empty, not the whole side.
util_team_base::unit_list util_team_base::get_unit_list_using_skill_index(const std::vector<int32_t>& in_skill_indices,
                                                                          bool in_is_except_dead) const {
  unit_list found;
  if (in_skill_indices.empty()) return found;
  for (unit* each : all_units()) {
    if (in_is_except_dead && each->is_dead()) continue;
    if (std::find(in_skill_indices.begin(), in_skill_indices.end(), each->skill_index()) != in_skill_indices.end())
      found.push_back(each);
  }
  return found;
}

// The squad id comes from the source, but the search covers this side's units only. A source
// outside any squad gets an empty list, even when in_include_src is set.
util_team_base::unit_list util_team_base::get_unit_list_in_squad(const unit* in_src_unit, bool in_include_src,
                                                                 bool in_include_dead) const {
  unit_list found;
  if (in_src_unit == nullptr || in_src_unit->squad_id() < 0) return found;
  for (unit* each : get_unit_list_using_squad_id(in_src_unit->squad_id()))
    if ((in_include_src || each != in_src_unit) && (in_include_dead || !each->is_dead())) found.push_back(each);
  return found;
}

util_team_base::unit_list util_team_base::get_unit_list_using_squad_id(int32_t in_squad_id) const {
  unit_list found;
  // Units without a squad hold a negative id, so letting -1 through would gather all of them as if
  // they were one squad.
  if (in_squad_id < 0) return found;
  for (unit* each : all_units())
    if (each->squad_id() == in_squad_id) found.push_back(each);
  return found;
}

util_team_base::unit_list util_team_base::get_unit_list_using_tower_id(int32_t in_tower_id) const {
  unit_list found;
  // As with squads, a negative id marks units outside any tower and must not match them to each
  // other.
  if (in_tower_id < 0) return found;
  for (unit* each : all_units())
    if (each->tower_id() == in_tower_id) found.push_back(each);
  return found;
}

// A missing side passes a null list on, which the next method answers with an empty result.
util_team_base::unit_list util_team_base::get_soldiers_using_maker_id(int32_t in_maker_id) const {
  const team_base* side = team();
  return get_units_using_maker_id(in_maker_id, side != nullptr ? side->soldier_list() : nullptr);
}

// The order is that of the given list, not the side's join order. Each id is looked up on this
// side, so ids whose unit has left are skipped. The dead are not filtered out.
util_team_base::unit_list util_team_base::get_units_using_maker_id(int32_t in_maker_id,
                                                                   const ns_unit::unit_list_abstract* in_list) const {
  unit_list found;
  if (in_maker_id < 0 || in_list == nullptr) return found;
  for (int32_t i = 0; i < in_list->unit_count(); ++i)
    if (unit* each = get_unit_using_id(in_list->get_unit_id(i)); each != nullptr && each->maker_id() == in_maker_id)
      found.push_back(each);
  return found;
}

// The -1 accepts any inventory index. A dead defense line still counts as existing while the side
// holds it, because the lookup does not test for death.
bool util_team_base::get_is_defense_line_exist() const {
  return get_unit_using_type(unit_enum::GAME_OBJ, ns_unit::game_obj::game_obj_enum::DEFENSE_LINE, -1) != nullptr;
}

bool util_team_base::set_pos_rect(int32_t in_unit_id, int32_t in_prev_index, int32_t in_new_index) {
  team_base* side = team();
  return side != nullptr && side->set_pos_rect(in_unit_id, in_prev_index, in_new_index);
}

void util_team_base::touch_pos_rect(int32_t in_index) {
  if (team_base* side = team()) side->touch_pos_rect(in_index);
}

// The attacked side is this one; the source is the attacker.
util_team_base::unit_list util_team_base::attack_enable(const team_base& in_side, const std::vector<int32_t>& in_ids,
                                                        const unit* in_src_unit, bool in_is_check_range,
                                                        float in_range, bool in_is_enable_empty) const {
  if (in_ids.empty()) return {};
  // A lone unit is returned without any test, even when it is dead or out of reach. This comes
  // before the filter is built, so a short-range ground attacker gets it too. The list is empty
  // only if the id leads to no unit.
  if (in_ids.size() == 1 && !in_is_enable_empty) return units_of(in_side, in_ids);
  // The range is dropped without an attacker; otherwise source_span would give 0..0 and nearly
  // every unit would fail the reach test.
  const std::optional<attack_filter> filter =
      attack_filter::of(in_side, in_src_unit, in_is_check_range, in_src_unit != nullptr ? in_range : 0.0f);
  if (!filter) return {};
  // The whole side's ids are its join order: its units are read by place, without a lookup per id.
  const bool is_join_order = &in_ids == &in_side.get_unit_index_list();
  // A target search walks the whole side: the kept units are written in
  // place into storage sized for them all, not appended one by one.
  unit_list found(in_ids.size());
  // At most one write per id, so the pointer can't pass the end of the storage. With four ids of
  // which the first and last are kept, it ends two places in and the list is cut to two.
  unit** to = found.data();
  for (size_t i = 0; i < in_ids.size(); ++i) {
    // The join-order check compares the address of the list, not its contents. A copy of the
    // side's ids would still give the right units, only through a lookup for each.
    unit* each = is_join_order ? in_side.unit_at(i) : in_side.get_unit(in_ids[i]);
    if (each != nullptr && filter->keeps(*each)) *to++ = each;
  }
  found.resize(static_cast<size_t>(to - found.data()));
  if (in_is_enable_empty || !found.empty()) return found;
  if (unit* first = in_side.get_unit(in_ids.front())) found.push_back(first);
  return found;
}

util_team_base::unit_list util_team_base::get_attack_enable_unit_list(const unit* in_src_unit, bool in_is_check_range,
                                                                      float in_range, bool in_is_enable_empty) const {
  const team_base* side = team();
  if (side == nullptr) return {};
  // The side's own id list must be passed by reference, not copied, for attack_enable to recognise
  // it and read the units by place.
  return attack_enable(*side, side->get_unit_index_list(), in_src_unit, in_is_check_range, in_range,
                       in_is_enable_empty);
}

void util_team_base::walk_attack_enable_units(const unit* in_src_unit, attack_enable_walker& in_walker) const {
  const team_base* side = team();
  if (side == nullptr) return;
  const std::optional<attack_filter> filter = attack_filter::of(*side, in_src_unit, true, 0.0f);
  if (!filter) return;
  const size_t count = side->get_unit_index_list().size();
  for (size_t i = 0; i < count; ++i) {
    unit* each = side->unit_at(i);
    // The order matters to the walker: may_take also sees units the filter would drop, while take
    // sees just those that passed both. A false from take ends the walk; a false from may_take
    // only skips the unit.
    if (each != nullptr && in_walker.may_take(*each) && filter->keeps(*each) && !in_walker.take(*each)) return;
  }
}

util_team_base::unit_list util_team_base::get_attack_enable_unit_list_using_rect(const unit* in_src_unit,
                                                                                 int32_t in_cell_index,
                                                                                 bool in_is_check_range, float in_range,
                                                                                 bool in_is_enable_empty) const {
  const team_base* side = team();
  if (in_src_unit == nullptr || side == nullptr) return {};
  const std::vector<int32_t>* ids = side->get_pos_rect_item(in_cell_index);
  if (ids == nullptr) return {};
  return attack_enable(*side, *ids, in_src_unit, in_is_check_range, in_range, in_is_enable_empty);
}

}  // namespace ns_team
