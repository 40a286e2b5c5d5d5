/*
 * Stores hero placements in two slot maps and decides which changes are allowed. A set request
 * tries its routes in a fixed order: a swap inside the target group, then a move from the other
 * group, and last a plain write for a hero in neither group or for -1. This order keeps a hero
 * from standing in two slots at once. The exchange steps are virtual, so a derived class can add
 * work around them, while the static helpers treat a missing map as one without slots.
 */
#include "parties/party_info_abstract.h"

#include <algorithm>

#include "frame/battle_mgr.h"
#include "heroes/hero_info_mgr.h"

namespace ns_party {

namespace {

// Gives keys() something with static lifetime to refer to when there is no map.
const std::vector<int32_t> NO_KEYS;

}  // namespace

party_info_abstract::party_info_abstract(int32_t in_party_slot_count, int32_t in_max_party_count,
                                         int32_t in_joker_slot_count, int32_t in_set_index)
    : max_party_count_(std::min(in_max_party_count, in_party_slot_count)), set_index_(in_set_index) {
  init(in_party_slot_count, in_joker_slot_count);
}

std::unique_ptr<party_info_abstract::slot_map> party_info_abstract::make_map(int32_t in_count) {
  if (in_count < 1) return nullptr;
  auto map = std::make_unique<slot_map>();
  for (int32_t slot = 0; slot < in_count; ++slot)
    map->add(slot, std::make_shared<encrypt_obj_int>(-1, encrypt_obj_enum::BASE64));
  return map;
}

void party_info_abstract::init(int32_t in_party_slot_count, int32_t in_joker_slot_count) {
  party_items_ = make_map(in_party_slot_count);
  joker_items_ = make_map(in_joker_slot_count);
}

int party_info_abstract::reset() {
  // Empties the existing holders in place, so pointers from get_party_item and get_joker_item stay
  // valid, unlike after init.
  for (const slot_map* map : {party_items_.get(), joker_items_.get()})
    if (map)
      for (int32_t slot : map->index_list()) (*map->find_item(slot))->set_value(-1, false);
  return 1;
}

encrypt_obj_int* party_info_abstract::holder(const slot_map* in_map, int32_t in_slot) {
  if (!in_map || in_slot < 0) return nullptr;
  const auto* found = in_map->find_item(in_slot);
  return found ? found->get() : nullptr;
}

int32_t party_info_abstract::hero_at(const slot_map* in_map, int32_t in_slot) {
  const encrypt_obj_int* item = holder(in_map, in_slot);
  // A missing slot and an empty one both read as -1; callers that must tell them apart use
  // holder().
  return item ? item->get_value() : -1;
}

int32_t party_info_abstract::slot_of(const slot_map* in_map, int32_t in_hero_index) {
  // Without the -1 test a search for "no hero" would match the first empty slot and make -1 look
  // like a member.
  if (!in_map || in_hero_index == -1) return -1;
  for (int32_t slot : in_map->index_list())
    if ((*in_map->find_item(slot))->get_value() == in_hero_index) return slot;
  return -1;
}

int32_t party_info_abstract::filled(const slot_map* in_map) {
  if (!in_map) return 0;
  int32_t count = 0;
  for (int32_t slot : in_map->index_list()) count += (*in_map->find_item(slot))->get_value() != -1 ? 1 : 0;
  return count;
}

const std::vector<int32_t>& party_info_abstract::keys(const slot_map* in_map) {
  return in_map ? in_map->index_list() : NO_KEYS;
}

bool party_info_abstract::swap_within(slot_map* in_map, int32_t in_dest_slot, int32_t in_hero_index,
                                      bool in_is_enable_check) {
  const int32_t src = slot_of(in_map, in_hero_index);
  encrypt_obj_int* dest = holder(in_map, in_dest_slot);
  // A hero dropped on its own slot is no swap. The set routines then find it already placed and
  // answer FAIL.
  if (src < 0 || src == in_dest_slot || !dest) return false;
  if (in_is_enable_check) return true;
  // Slot 2 with hero 12 and slot 4 with hero 7 become 7 and 12. An empty destination turns the
  // swap into a move, and the group's hero count stays the same either way.
  const int32_t former = dest->get_value();
  dest->set_value(in_hero_index, true);
  holder(in_map, src)->set_value(former, true);
  return true;
}

bool party_info_abstract::party_exchange(int32_t in_dest_slot, int32_t in_src_hero_index, bool in_is_enable_check,
                                         party_list*, party_list*) {
  return swap_within(party_items_.get(), in_dest_slot, in_src_hero_index, in_is_enable_check);
}

bool party_info_abstract::joker_exchange(int32_t in_dest_slot, int32_t in_src_hero_index, bool in_is_enable_check,
                                         party_list*, party_list*) {
  return swap_within(joker_items_.get(), in_dest_slot, in_src_hero_index, in_is_enable_check);
}

bool party_info_abstract::joker_to_party_exchange(int32_t in_dest_party_slot, int32_t in_src_hero_index,
                                                  bool in_is_enable_check, party_list*, party_list*) {
  const int32_t src = get_joker_slot_index(in_src_hero_index);
  encrypt_obj_int* dest = get_party_item(in_dest_party_slot);
  // No party limit is tested here; party_set_internal does that before it calls.
  if (src < 0 || !dest) return false;
  if (in_is_enable_check) return true;
  const int32_t former = dest->get_value();
  dest->set_value(in_src_hero_index, true);
  get_joker_item(src)->set_value(former, true);
  return true;
}

party_info_abstract::joker_set_result party_info_abstract::party_to_joker_exchange(
    int32_t in_dest_joker_slot, int32_t in_src_hero_index, bool in_is_need_min, bool in_is_enable_check,
    party_list*, party_list*) {
  const int32_t src = get_party_slot_index(in_src_hero_index);
  encrypt_obj_int* dest = get_joker_item(in_dest_joker_slot);
  if (src < 0 || !dest) return joker_set_result::FAIL;
  const int32_t former = dest->get_value();
  // Only an empty joker slot shrinks the party, since an occupied one sends its hero back in
  // exchange. With one party hero left the move is refused, with two it passes.
  if (former == -1 && in_is_need_min && party_count() < 2) return joker_set_result::FAIL_MIN;
  if (in_is_enable_check) return joker_set_result::SUCC;
  dest->set_value(in_src_hero_index, true);
  get_party_item(src)->set_value(former, true);
  return joker_set_result::SUCC;
}

party_info_abstract::party_set_result party_info_abstract::party_set_internal(
    int32_t in_slot_index, int32_t in_hero_index, bool in_is_need_min, bool in_is_enable_check,
    party_list* out_party_list, party_list* out_joker_list) {
  if (!out_party_list || !out_joker_list) return party_set_result::FAIL;
  // Comes before the limit test because a swap inside the party adds no hero and must work in a
  // full party.
  if (party_exchange(in_slot_index, in_hero_index, in_is_enable_check, out_party_list, out_joker_list))
    return party_set_result::SUCC_PARTY_EXCHANGE;
  // Reached by a party hero whose swap failed, for example onto its own slot; writing on would
  // duplicate or misplace it.
  if (is_party(in_hero_index)) return party_set_result::FAIL;
  encrypt_obj_int* dest = get_party_item(in_slot_index);
  if (!dest) return party_set_result::FAIL;
  const int32_t occupant = dest->get_value();
  // Filling an empty slot raises the count, replacing an occupant does not. With 7 of 7 heroes an
  // empty slot gives FAIL_FULL and an occupied one goes on. The test precedes the joker move,
  // which can also add a party hero.
  if (in_hero_index != -1 && occupant == -1 && party_count() >= max_party_count_) return party_set_result::FAIL_FULL;
  if (joker_to_party_exchange(in_slot_index, in_hero_index, in_is_enable_check, out_party_list, out_joker_list))
    return party_set_result::SUCC_JOKER_TO_PARTY_EXCHANGE;
  if (is_joker(in_hero_index)) return party_set_result::FAIL;
  // Applies only when clearing an occupied slot; clearing an empty one passes even with a single
  // hero left.
  if (in_hero_index == -1 && in_is_need_min && occupant != -1 && party_count() < 2) return party_set_result::FAIL_MIN;
  if (in_is_enable_check) return party_set_result::SUCC;
  return dest->set_value(in_hero_index, true) ? party_set_result::SUCC : party_set_result::FAIL;
}

party_info_abstract::joker_set_result party_info_abstract::joker_set_internal(
    int32_t in_slot_index, int32_t in_hero_index, bool in_need_min, bool in_is_enable_check,
    party_list* out_party_list, party_list* out_joker_list) {
  if (!out_party_list || !out_joker_list) return joker_set_result::FAIL;
  if (joker_exchange(in_slot_index, in_hero_index, in_is_enable_check, out_party_list, out_joker_list))
    return joker_set_result::SUCC_JOKER_EXCHANGE;
  // For a hero outside the party, and for -1, this answers FAIL, which here means "try the next
  // route"; only FAIL_MIN ends the request at once.
  const joker_set_result moved = party_to_joker_exchange(in_slot_index, in_hero_index, in_need_min,
                                                         in_is_enable_check, out_party_list, out_joker_list);
  if (moved == joker_set_result::FAIL_MIN) return joker_set_result::FAIL_MIN;
  if (moved == joker_set_result::SUCC) return joker_set_result::SUCC_PARTY_TO_JOKER_EXCHANGE;
  // Stops a hero who is still placed somewhere, such as a joker set onto its own slot, from being
  // written a second time.
  if (is_member(in_hero_index)) return joker_set_result::FAIL;
  encrypt_obj_int* dest = get_joker_item(in_slot_index);
  if (!dest) return joker_set_result::FAIL;
  if (in_is_enable_check) return joker_set_result::SUCC;
  return dest->set_value(in_hero_index, true) ? joker_set_result::SUCC : joker_set_result::FAIL;
}

bool party_info_abstract::check_exception(ns_team::team_enum::team_type in_team, party_list* out_party_list,
                                          party_list* out_joker_list) {
  if (!out_party_list || !out_joker_list) return false;
  const ns_unit::hero::hero_info_mgr* heroes = battle_mgr::instance().get_hero_info_mgr(in_team);
  // Without a store nobody could be shown as owned, so nothing is cleared.
  if (!heroes) return false;
  const auto is_owned = [heroes](int32_t in_hero) {
    return heroes->get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero)) != nullptr;
  };
  bool changed = false;
  for (int32_t slot : party_index_list()) {
    const int32_t hero = get_party_hero_index(slot);
    if (hero == -1 || is_owned(hero)) continue;
    // The minimum rule is switched off, so even the last party hero can go. The call goes through
    // the virtual party_set, which lets party_info record a (slot, -1) row.
    changed |= party_set(slot, -1, false, false, out_party_list, out_joker_list) > party_set_result::FAIL_FULL;
  }
  for (int32_t slot : joker_index_list()) {
    const int32_t hero = get_joker_hero_index(slot);
    if (hero == -1 || is_owned(hero)) continue;
    // Successes start above FAIL_MIN here, as joker results have no FAIL_FULL value.
    changed |= joker_set(slot, -1, false, false, out_party_list, out_joker_list) > joker_set_result::FAIL_MIN;
  }
  return changed;
}

}  // namespace ns_party
