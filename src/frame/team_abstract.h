#pragma once
// The least of a battle side that the battle context needs. The battle scene
// framework derives its two sides (`ns_team::my_team`, `ns_team::enemy_team`)
// from team_abstract and its two per-side utilities from util_team_abstract,
// and tells the context how to reach them (battle_mgr::set_team_links).

#include <cstdint>
#include <span>
#include <vector>

#include "frame/custom_callback.h"

namespace ns_unit {
class unit;
class unit_revival_data;
}

namespace ns_team {

// What a side's cell reads depend on (team_abstract::get_cells_stamp): its
// members, and the sum of the cells' stamps, each of which only grows.
struct cells_stamp {
    uint64_t members = 0;
    uint64_t cells = 0;
    bool operator==(const cells_stamp&) const = default;
};

// A battle side: a plain event listener made without running `init`; its
// `dispose` releases the side and unsubscribes it.
class team_abstract : public ns_custom::callback::CustomCallback {
public:
    ~team_abstract() override = default;

    // OFFENSE 0, DEFENSE 1, NONE -1.
    virtual int battle_type() const = 0;
    // The side's unit with that id; null when absent.
    virtual ns_unit::unit* get_unit(int32_t in_id) const = 0;
    // The unit ids in the side's order (insertion order).
    virtual const std::vector<int32_t>& get_unit_index_list() const = 0;
    // The side's units in the order of get_unit_index_list (null for a
    // destroyed one), written into storage the caller keeps between walks.
    virtual void get_units_in_order(std::vector<ns_unit::unit*>& out_units) const {
        out_units.clear();
        for (const int32_t id : get_unit_index_list()) out_units.push_back(get_unit(id));
    }
    // At least the side's units standing in those grid cells (indices), in
    // the side's order, written into storage the caller keeps. True when
    // they are exactly those units (a cell table that every position write
    // keeps true); false when the caller must test their places. Without a
    // grid occupancy of its own a side gives all its units.
    virtual bool get_units_in_cells(std::span<const int32_t> /*in_cells*/,
                                    std::vector<ns_unit::unit*>& out_units) const {
        get_units_in_order(out_units);
        return false;
    }
    // Numbers that grow whenever something a read of those cells sees may
    // have changed: a cell's list, the place or the standing of a unit it
    // lists (see util_team_abstract::touch_pos_rect), the side's members.
    // Equal stamps mean an equal read. `cells` 0 from a side without a cell
    // table of its own: nothing can be kept.
    virtual cells_stamp get_cells_stamp(std::span<const int32_t> /*in_cells*/) const { return {}; }
    // Changes with every change of the side's members, and no two sides
    // share one; 0 from a side that keeps none (nothing found in it can be
    // kept). Not virtual: every unit's target look-up asks both sides' each frame.
    uint64_t members_stamp() const { return members_stamp_; }
    // The visible units, optionally with the dead or dying ones and the battlefield objects.
    virtual int32_t get_alive_unit_count(bool in_include_dying, bool in_include_game_obj) const = 0;
    // Every unit of the side drops its target.
    virtual void reset_target() = 0;
    // One frame of the side: each living, initialised unit's brain in id
    // order, then the units in DEAD leave (at most 10 a frame); then, when
    // the flag is set, the side's cards and its own timers advance.
    virtual void update(float in_time_elapsed, bool in_need_update_cooltime) = 0;
    // The id of the side's right-most unit; -1 without one.
    virtual int32_t get_right_unit_id() const = 0;
    // The slowest non-zero move speed of the side.
    virtual float get_move_vel_formation() const = 0;
    // For a hero or a unit made by one, the slowest non-zero move speed of the
    // hero and the soldiers it made; for other units their own.
    virtual float get_move_vel_squad(const ns_unit::unit* in_unit) const = 0;
    // The revival record of the side's latest dead unit matching the filters
    // (-1 for any); null without one.
    virtual const ns_unit::unit_revival_data* get_last_dead_unit_revival_data(int in_unit_type, int32_t in_unit_index,
                                                                             int32_t in_squad_id) const = 0;
    // A timer on the side's own timer list; its id or -1.
    virtual int32_t add_cooltime(int in_cooltime_type, float in_duration) = 0;

protected:
    team_abstract() = default;
    // Written by a side that keeps its members' stamp.
    uint64_t members_stamp_ = 0;
};

// A walk over the units a source may attack, in the side's order, that puts
// a unit to the attack test only when the walker may take it: a search of a
// whole side reads first what is cheap, and skips most units untested.
class attack_enable_walker {
public:
    virtual ~attack_enable_walker() = default;
    // Whether the unit could change the walk's answer; only then is it tested.
    virtual bool may_take(const ns_unit::unit& in_each) = 0;
    // A unit that passed the test; false ends the walk.
    virtual bool take(ns_unit::unit& in_each) = 0;
};

// The placement and query helper of one side (a single instance per side).
class util_team_abstract {
public:
    virtual ~util_team_abstract() = default;
    // Puts every unit of the side into its idle state.
    virtual void set_state_idle() = 0;
    virtual int get_team_type() const = 0;
    // The x of the crystal line the side stands behind, and the side's start x.
    virtual float crystal_x() const = 0;
    virtual float start_origin_x() const = 0;
    // The side's unit with that id; null for ids below 0 or when absent.
    virtual ns_unit::unit* get_unit_using_id(int32_t in_id) const = 0;
    // The side's units in its order, without missing ones and the excepted
    // unit, without dead units and defense objects unless asked; with a range
    // above 0 and a source, only those overlapping the source's span widened
    // by the range on both sides.
    virtual std::vector<ns_unit::unit*> get_unit_list(const ns_unit::unit* in_except_unit, bool in_is_find_dead_unit,
                                                      const ns_unit::unit* in_src_unit, float in_range,
                                                      bool in_is_find_defense_obj) const = 0;
    // The first unit of that type and index (and inventory index when 0 or more).
    virtual ns_unit::unit* get_unit_using_type(int in_unit_type, int32_t in_unit_index,
                                               int32_t in_inventory_index) const = 0;
    // The same as get_unit_list over the unit ids of one cell.
    virtual std::vector<ns_unit::unit*> get_unit_list_using_rect(int32_t in_cell_index,
                                                                 const ns_unit::unit* in_except_unit,
                                                                 bool in_is_find_dead_unit,
                                                                 const ns_unit::unit* in_src_unit, float in_range,
                                                                 bool in_is_find_defense_obj) const = 0;
    // The units of the source's squad in the side's order; none for a negative squad.
    virtual std::vector<ns_unit::unit*> get_unit_list_in_squad(const ns_unit::unit* in_src_unit, bool in_include_src,
                                                               bool in_include_dead) const = 0;
    virtual std::vector<ns_unit::unit*> get_unit_list_using_squad_id(int32_t in_squad_id) const = 0;
    // The units the source may attack (present, not itself, alive, hurtable,
    // not shielded, within reach when asked); a side of one unit answers it,
    // and an empty answer holds the side's first unit unless empty lists are allowed.
    virtual std::vector<ns_unit::unit*> get_attack_enable_unit_list(const ns_unit::unit* in_src_unit,
                                                                    bool in_is_check_range, float in_range_add,
                                                                    bool in_is_enable_empty) const = 0;
    // The units get_attack_enable_unit_list(src, true, 0, true) holds, in its
    // order, each the walker may take given to it.
    virtual void walk_attack_enable_units(const ns_unit::unit* in_src_unit, attack_enable_walker& in_walker) const {
        for (ns_unit::unit* each : get_attack_enable_unit_list(in_src_unit, true, 0.0f, true))
            if (each != nullptr && in_walker.may_take(*each) && !in_walker.take(*each)) return;
    }
    virtual std::vector<ns_unit::unit*> get_attack_enable_unit_list_using_rect(const ns_unit::unit* in_src_unit,
                                                                              int32_t in_cell_index,
                                                                              bool in_is_check_range,
                                                                              float in_range_add,
                                                                              bool in_is_enable_empty) const = 0;
    // One saved target per position type, range type and cell of the unit.
    virtual bool save_saved_target(const ns_unit::unit* in_unit, ns_unit::unit* in_target) = 0;
    // The saved target when it is alive and, when asked, hurtable; null otherwise.
    virtual ns_unit::unit* get_saved_target(const ns_unit::unit* in_unit, bool in_is_check_hurtable) const = 0;
    // The side's units of that tower in its order; none for ids below 0.
    virtual std::vector<ns_unit::unit*> get_unit_list_using_tower_id(int32_t in_tower_id) const = 0;
    // The unit on that floor of that tower; null when none.
    virtual ns_unit::unit* get_unit_using_floor(int32_t in_tower_id, int32_t in_floor) const = 0;
    // Moves the unit's id from the previous to the new cell of the side's cell
    // table; false for an id below 0.
    virtual bool set_pos_rect(int32_t in_unit_id, int32_t in_prev_index, int32_t in_new_index) = 0;
    // A unit listed in that cell moved within it, or started or stopped
    // standing (moving, dying, reviving): the cell's stamp grows.
    virtual void touch_pos_rect(int32_t in_index) = 0;
    // The side holds a defense line object.
    virtual bool get_is_defense_line_exist() const = 0;
};

}  // namespace ns_team
