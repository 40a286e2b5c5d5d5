/*
 * Declares the chain from an entry to its summons. The two forms of use_make and the card form
 * gather the maker's facts, make_monster and make_game_obj wrap their numbers in a summon_order,
 * and the private make_summons carries it out. The class has no data members; the state it works
 * on lies behind the engine links.
 */
#pragma once
// Summons the monsters or battlefield objects an entry names, in front of or
// behind the maker, the first at once and then five a frame; a maker keeps at
// most its limit of them. Unit form and card form (maker id 9999).
#include <cstdint>
#include <vector>

#include "combat/ability_engine_links.h"

namespace ns_unit {

class unit;

class util_ability_use_make {
 public:
  // Serves as both squad id and maker id when a card, not a unit, is the maker.
  static constexpr int32_t MAKER_ID_CARD = 9999;
  static constexpr int32_t MONSTER_MARTIN_MINI = 66;
  static constexpr int32_t GAME_OBJ_GHOST = 6;
  static constexpr float CINEMA_POS_X = 6.5f;
  static constexpr float CINEMA_POS_Y = -1.4f;
  // Height used when a card finds no unit to stand at.
  static constexpr float CAMERA_POS_Y = -0.7f;
  using info_list = std::vector<int32_t>;

  bool use_make(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                const info_list& in_additional_info_list) const;
  bool use_make(const ns_ability::ability_stat_data* in_ability_stat_data, const summon_maker_facts& in_maker,
                const info_list& in_additional_info_list) const;
  bool use_make_using_card(const ability_hero_facts* in_hero_info,
                           const ns_ability::ability_stat_data* in_ability_stat_data,
                           ns_team::team_enum::team_type in_team) const;
  bool make_monster(const ns_ability::ability_stat_data* in_ability_stat_data, const summon_maker_facts& in_maker,
                    int32_t in_monster_index, int32_t in_count, int32_t in_max_count, bool in_is_appear_forward,
                    const info_list& in_additional_info_list) const;
  bool make_game_obj(const ns_ability::ability_stat_data* in_ability_stat_data, const summon_maker_facts& in_maker,
                     int32_t in_game_obj_index, int32_t in_count, int32_t in_max_count,
                     bool in_is_appear_forward) const;

 private:
  // The one form both kinds of summon are reduced to. make_summons refuses a count or limit of 0
  // or less and an index of -1.
  struct summon_order {
    unit_enum::unit_type type;
    int32_t index;
    int32_t count;
    int32_t max_count;
    bool is_appear_forward;
    float attack_add_ratio;
    // Set for monsters and not for objects: lets a cinema battle override the place.
    bool use_cinema_place;
  };
  bool make_summons(const ns_ability::ability_stat_data* in_entry, const summon_maker_facts& in_maker,
                    const summon_order& in_order, const info_list& in_additional_info_list) const;
  static bool check_limit(const summon_maker_facts& in_maker, const summon_order& in_order);
  static bool place_of_card(const ability_hero_facts& in_hero, ns_team::team_enum::team_type in_team,
                            summon_maker_facts& io_maker);
};

}  // namespace ns_unit
