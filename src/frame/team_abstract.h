#pragma once
// The least of a battle side that the battle context needs. The battle scene
// framework derives its two sides (`ns_team::my_team`, `ns_team::enemy_team`)
// from team_abstract and its two per-side utilities from util_team_abstract,
// and tells the context how to reach them (battle_mgr::set_team_links).

#include <cstdint>
#include <vector>

#include "frame/custom_callback.h"

namespace ns_unit {
class unit;
}

namespace ns_team {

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
    // The visible units, optionally with the dead or dying ones and the battlefield objects.
    virtual int32_t get_alive_unit_count(bool in_include_dying, bool in_include_game_obj) const = 0;
    // Every unit of the side drops its target.
    virtual void reset_target() = 0;

protected:
    team_abstract() = default;
};

// The placement and query helper of one side (a single instance per side).
class util_team_abstract {
public:
    virtual ~util_team_abstract() = default;
    // Puts every unit of the side into its idle state.
    virtual void set_state_idle() = 0;
    virtual int get_team_type() const = 0;
    // The x of the crystal line the side stands behind.
    virtual float crystal_x() const = 0;
    // The side's unit with that id; null for ids below 0 or when absent.
    virtual ns_unit::unit* get_unit_using_id(int32_t in_id) const = 0;
    // The side's units in its order, without missing ones and the excepted
    // unit, without dead units and defense objects unless asked; with a range
    // above 0 and a source, only those overlapping the source's span widened
    // by the range on both sides.
    virtual std::vector<ns_unit::unit*> get_unit_list(const ns_unit::unit* in_except_unit, bool in_is_find_dead_unit,
                                                      const ns_unit::unit* in_src_unit, float in_range,
                                                      bool in_is_find_defense_obj) const = 0;
    // The side's units of that tower in its order; none for ids below 0.
    virtual std::vector<ns_unit::unit*> get_unit_list_using_tower_id(int32_t in_tower_id) const = 0;
    // The unit on that floor of that tower; null when none.
    virtual ns_unit::unit* get_unit_using_floor(int32_t in_tower_id, int32_t in_floor) const = 0;
    // The side holds a defense line object.
    virtual bool get_is_defense_line_exist() const = 0;
};

}  // namespace ns_team
