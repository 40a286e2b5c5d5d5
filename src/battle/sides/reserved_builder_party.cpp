/*
 * Turns a party into reserved records, for my side and for the PvP opponent. Both make functions
 * read the party of a scene and pass it to make_party, which appends the defense objects of a
 * defending side and then each hero followed by its soldiers. The two differ when no hero was
 * appended: only the PvP builder falls back to an injured one.
 */
#include "battle/sides/reserved_builder_party.h"

#include <algorithm>

#include "frame/scene_mgr.h"

namespace ns_team {

namespace {

void append_defense(make_side& in_side, const reserved_party& in_party) {
  // A highest level below 1 is raised to 1, so the defense objects get a usable level even for an
  // empty party.
  if (util_make_reserved_abstract::is_defense(in_side))
    util_make_reserved_abstract::make_party_defense_objs(in_side, std::max(in_party.highest_lv, 1));
}

// Without a scene manager no scene counts as an injury scene, so injured heroes are kept.
bool is_injury_scene(int32_t in_scene) {
  const auto* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->is_use_injury_scene(in_scene);
}

int32_t party_scene() {
  const auto* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr ? scenes->current_battle_scene_index_for_party() : -1;
}

}  // namespace

bool reserved_party_builder::append_hero(make_side& in_side, const reserved_party_hero& in_hero,
                                         bool in_with_soldiers) {
  reserved_record_maker* maker = in_side.record_maker();
  if (maker == nullptr) return false;
  auto record = maker->hero_owned(in_hero.hero_index);
  if (!record) return false;
  // Both ids are read before the record is moved into the list, because the pointer must not be
  // used after the move.
  const int32_t squad_id = record->squad_id();
  const int32_t hero_id = record->id();
  in_side.reserved_items().add(std::move(record));
  if (!in_with_soldiers) return true;
  // Each soldier's arguments are copied, so the ids of this hero are filled in without changing
  // the party.
  for (soldier_record_args args : in_hero.soldiers) {
    args.squad_id = squad_id;
    args.maker_id = hero_id;
    in_side.reserved_items().add(maker->soldier_normal(args));
  }
  return true;
}

reserved_party_builder::result reserved_party_builder::append_party(make_side& in_side,
                                                                    const reserved_party& in_party,
                                                                    bool in_skip_injured) {
  result made;
  for (const reserved_party_hero& hero : in_party.heroes) {
    if (in_skip_injured && hero.is_injured) {
      // Points into in_party, so the result must not outlive the party it was made from.
      made.last_injured = &hero;
      continue;
    }
    // A hero whose record is refused is not counted and brings no soldiers, but the heroes after
    // it are still tried.
    if (append_hero(in_side, hero, true)) ++made.appended;
  }
  return made;
}

bool util_make_reserved_my::make(make_side& in_side) {
  const int32_t scene = party_scene();
  return make_party(in_side, reserved_party_reader::read_party(in_side.get_team_type(), scene, -1),
                    is_injury_scene(scene));
}

// A defending side keeps its defense objects in the list even when this answers false.
bool util_make_reserved_my::make_party(make_side& in_side, const reserved_party& in_party, bool in_is_injury_scene) {
  append_defense(in_side, in_party);
  return reserved_party_builder::append_party(in_side, in_party, in_is_injury_scene).appended > 0;
}

bool util_make_reserved_pvp::make(make_side& in_side, int32_t in_party_scene) {
  return make_party(in_side, reserved_party_reader::read_party(in_side.get_team_type(), in_party_scene, in_party_scene),
                    is_injury_scene(in_party_scene));
}

bool util_make_reserved_pvp::make_party(make_side& in_side, const reserved_party& in_party,
                                        bool in_is_injury_scene) {
  append_defense(in_side, in_party);
  const auto made = reserved_party_builder::append_party(in_side, in_party, in_is_injury_scene);
  if (made.appended > 0) return true;
  // Set only when injured heroes are skipped, so a party whose heroes were all refused answers
  // false here.
  if (made.last_injured == nullptr) return false;
  return reserved_party_builder::append_hero(in_side, *made.last_injured, false);
}

}  // namespace ns_team
