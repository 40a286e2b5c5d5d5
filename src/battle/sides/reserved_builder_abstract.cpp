/*
 * Shared steps for the mode builders. Each step asks the side for its record maker, lets it build
 * a record and adds that to the reserved list; a side without a maker gets nothing appended.
 */
#include "battle/sides/reserved_builder_abstract.h"

#include "units/game_obj_enum.h"

namespace ns_team {

using ns_unit::game_obj::game_obj_enum;

bool util_make_reserved_abstract::make_defense_obj(make_side& in_side, int32_t in_index, int32_t in_lv,
                                                   int32_t in_squad_id) {
  reserved_record_maker* maker = in_side.record_maker();
  if (maker == nullptr) return false;
  return in_side.reserved_items().add(maker->game_obj(in_index, in_lv, in_squad_id));
}

int32_t util_make_reserved_abstract::append_monsters(make_side& in_side, int32_t in_index, int32_t in_lv,
                                                     int32_t in_count) {
  reserved_record_maker* maker = in_side.record_maker();
  if (maker == nullptr) return 0;
  int32_t appended = 0;
  for (int32_t i = 0; i < in_count; ++i)
    if (in_side.reserved_items().add(maker->monster(in_index, in_lv))) ++appended;
  return appended;
}

// As the list is made backwards, the lower tower comes first and the crystal last. The crystal
// carries squad id -1, the other three share SQUAD_ID_DEFENSE_OBJ.
void util_make_reserved_abstract::make_party_defense_objs(make_side& in_side, int32_t in_lv) {
  make_defense_obj(in_side, game_obj_enum::CRYSTAL, in_lv, -1);
  for (const auto index : {game_obj_enum::DEFENSE_LINE, game_obj_enum::DEFENSE_TOWER_UP,
                           game_obj_enum::DEFENSE_TOWER_DOWN})
    make_defense_obj(in_side, index, in_lv, SQUAD_ID_DEFENSE_OBJ);
}

// Made in reverse: lower ball tower, upper ball tower, then the black ball if it was asked for.
void util_make_reserved_abstract::make_army_defense_objs(make_side& in_side, int32_t in_lv,
                                                         bool in_with_black_ball) {
  if (in_with_black_ball) make_defense_obj(in_side, game_obj_enum::BLACK_BALL, in_lv, SQUAD_ID_DEFENSE_OBJ);
  make_defense_obj(in_side, game_obj_enum::DEFENSE_TOWER_BALL_UP, in_lv, SQUAD_ID_DEFENSE_OBJ);
  make_defense_obj(in_side, game_obj_enum::DEFENSE_TOWER_BALL_DOWN, in_lv, SQUAD_ID_DEFENSE_OBJ);
}

bool util_make_reserved_abstract::is_defense(const make_side& in_side) {
  return is_defense_battle_type(in_side.battle_type());
}

}  // namespace ns_team
