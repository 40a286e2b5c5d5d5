/*
 * Holds seven values taken at construction and hands each back by value, with no setter to change
 * one afterwards. A listener therefore works from its own copies and needs no access to the
 * removed unit.
 */
#pragma once
// What the battle context's unit-dead event tells its listeners about a unit
// that was just removed from its side.

#include <cstdint>

#include "frame/battle_enums.h"
#include "frame/frame_types.h"
#include "frame/shared_enums.h"

namespace ns_unit {

class unit_dead_data {
public:
    // Mind the argument order: the index, unit id and squad id are all int32_t and both positions
    // are vec2, so two swapped arguments of the same type still compile.
    unit_dead_data(unit_enum::unit_type in_unit_type, int32_t in_unit_index,
                   ns_team::team_enum::team_type in_team, ns_frame::vec2 in_unit_pos,
                   ns_frame::vec2 in_unit_center_pos, int32_t in_unit_id, int32_t in_squad_id)
        : unit_type_(in_unit_type),
          unit_index_(in_unit_index),
          team_(in_team),
          unit_pos_(in_unit_pos),
          unit_center_pos_(in_unit_center_pos),
          unit_id_(in_unit_id),
          squad_id_(in_squad_id) {}

    unit_enum::unit_type unit_type() const { return unit_type_; }
    int32_t unit_index() const { return unit_index_; }
    ns_team::team_enum::team_type team() const { return team_; }
    ns_frame::vec2 unit_pos() const { return unit_pos_; }
    ns_frame::vec2 unit_center_pos() const { return unit_center_pos_; }
    int32_t unit_id() const { return unit_id_; }
    int32_t squad_id() const { return squad_id_; }

private:
    // Members are initialised in this order, which the constructor's list follows.
    unit_enum::unit_type unit_type_;
    int32_t unit_index_;
    ns_team::team_enum::team_type team_;
    ns_frame::vec2 unit_pos_;
    ns_frame::vec2 unit_center_pos_;
    int32_t unit_id_;
    int32_t squad_id_;
};

}  // namespace ns_unit
