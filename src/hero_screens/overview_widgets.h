#pragma once
// The hero overview widgets that later work implements: the screens here
// find them by object name and call them; a missing one skips its step.
// Each set_info answers whether the widget shows something.
#include <cstdint>

#include "engine/component.h"
#include "frame/shared_enums.h"

namespace ns_ability {
class ability_container;
}
namespace ns_unit::hero {
class hero_data;
class hero_info;
}  // namespace ns_unit::hero

namespace ns_hero_ui::overview {

using team_type = ns_team::team_enum::team_type;

// The hero overview body: tabs STAT and ABILITY over the parts "stat" and
// "ability"; every refresh hands (hero, level, team, owned hero or none) on.
class contents : public engine::component {
 public:
  enum type : int { STAT = 0, ABILITY = 1 };
  // False without a table row; the level counts as at least 1.
  virtual bool set_info(int32_t in_hero_index, int32_t in_lv, team_type in_team, int32_t in_card) = 0;
  virtual bool set_part(type in_type) = 0;
};

// "ATTACK_SUMMON_TITLE" with the summon text for a hero whose normal attack
// summons a unit; hides itself and answers false for any other hero.
class normal_attack_brief : public engine::component {
 public:
  virtual bool set_info(const ns_unit::hero::hero_info* in_info) = 0;
};

// The hero's ability description; hides itself without one.
class ability_desc_brief : public engine::component {
 public:
  virtual bool set_info(const ns_unit::hero::hero_data* in_row, team_type in_team) = 0;
};

// The ability tab's three detail widgets: from the owned hero, else from
// the table row at level -1 (and no abilities).
class normal_attack : public engine::component {
 public:
  virtual bool set_info(const ns_unit::hero::hero_info* in_info) = 0;
  virtual bool set_info(const ns_unit::hero::hero_data* in_row, int32_t in_lv) = 0;
};

class skill : public engine::component {
 public:
  virtual bool set_info(const ns_unit::hero::hero_info* in_info) = 0;
  virtual bool set_info(const ns_unit::hero::hero_data* in_row, int32_t in_lv,
                        const ns_ability::ability_container* in_abilities) = 0;
};

class ability_desc : public engine::component {
 public:
  virtual bool set_info(const ns_unit::hero::hero_data* in_row, team_type in_team, int32_t in_lv) = 0;
};

}  // namespace ns_hero_ui::overview

namespace ns_hero_ui::obj_review {

// The review score button: stars and a number, asking the server when the
// score is unknown and asking is allowed.
class review : public engine::component {
 public:
  virtual bool set_info(int32_t in_hero_index, bool in_is_ask_server) = 0;
};

}  // namespace ns_hero_ui::obj_review
