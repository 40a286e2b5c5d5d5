#pragma once
// Enumerations of the battle units and heroes that the battle context's
// events carry. They live in the frame so the context needs nothing above it;
// the units' and heroes' own subsystems add the rest of these classes here.

namespace ns_unit {
class unit_enum {
public:
    // The kind of a battle unit.
    enum unit_type : int {
        NONE = -1,
        HERO = 0,
        SOLDIER = 1,
        GAME_OBJ = 2,
        MONSTER = 3,
        MONSTER_BIG = 4,
        MONSTER_BIG_OBJ = 5,
        TOWER = 6,
        TEAM = 7,
        EXCEPT_HERO = 8,
    };
};
}  // namespace ns_unit

namespace ns_unit::hero {
class hero_enum {
public:
    // A hero by its row in the hero table; NONE for no hero. The named
    // values come with the hero table.
    enum index : int { NONE = -1 };
};
}  // namespace ns_unit::hero
