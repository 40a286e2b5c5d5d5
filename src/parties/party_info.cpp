/*
 * Wraps the base placement rules so that each successful change also leaves rows in the caller's
 * lists. The base set routines call the exchange methods virtually, so an exchange started from
 * party_set or joker_set runs through the overrides here and records its own two rows. Only a
 * plain write is recorded by the set methods themselves. Lists are appended to and not cleared, so
 * several changes can be gathered before one request.
 */
#include "parties/party_info.h"

namespace ns_party {

party_info::party_set_result party_info::party_set(int32_t in_slot_index, int32_t in_hero_index,
                                                   bool in_is_need_min, bool in_is_enable_check,
                                                   party_list* out_party_list, party_list* out_joker_list) {
  const party_set_result result = party_set_internal(in_slot_index, in_hero_index, in_is_need_min,
                                                     in_is_enable_check, out_party_list, out_joker_list);
  // Relies on the enum order: FAIL, FAIL_MIN and FAIL_FULL are 0 to 2 and all successes lie above
  // them.
  if (result <= party_set_result::FAIL_FULL) return result;
  // An exchange has already added its rows in the override; adding one here too would record the
  // destination twice.
  if (result == party_set_result::SUCC) out_party_list->emplace_back(in_slot_index, in_hero_index);
  return party_set_result::SUCC;
}

bool party_info::party_exchange(int32_t in_dest_slot, int32_t in_src_hero_index, bool in_is_enable_check,
                                party_list* out_party_list, party_list* out_joker_list) {
  if (!out_party_list || !out_joker_list) return false;
  // The source slot and the former occupant must be read before the base call, which overwrites
  // both slots.
  const int32_t src = get_party_slot_index(in_src_hero_index);
  const int32_t former = get_party_hero_index(in_dest_slot);
  if (!party_info_abstract::party_exchange(in_dest_slot, in_src_hero_index, in_is_enable_check, out_party_list,
                                           out_joker_list))
    return false;
  // Hero 12 moving from slot 2 to slot 4, where hero 7 stands, gives (2, 7) and (4, 12); with slot
  // 4 empty the first row is (2, -1). Check mode adds the same rows although the slots stay
  // unchanged.
  out_party_list->emplace_back(src, former);
  out_party_list->emplace_back(in_dest_slot, in_src_hero_index);
  return true;
}

bool party_info::joker_to_party_exchange(int32_t in_dest_party_slot, int32_t in_src_hero_index,
                                         bool in_is_enable_check, party_list* out_party_list,
                                         party_list* out_joker_list) {
  if (!out_party_list || !out_joker_list) return false;
  const int32_t src = get_joker_slot_index(in_src_hero_index);
  const int32_t former = get_party_hero_index(in_dest_party_slot);
  if (!party_info_abstract::joker_to_party_exchange(in_dest_party_slot, in_src_hero_index, in_is_enable_check,
                                                    out_party_list, out_joker_list))
    return false;
  // The rows go to different lists: hero 9 from joker slot 1 onto party slot 4 holding hero 7
  // gives party (4, 9) and joker (1, 7).
  out_party_list->emplace_back(in_dest_party_slot, in_src_hero_index);
  out_joker_list->emplace_back(src, former);
  return true;
}

party_info::joker_set_result party_info::joker_set(int32_t in_slot_index, int32_t in_hero_index, bool in_need_min,
                                                   bool in_is_enable_check, party_list* out_party_list,
                                                   party_list* out_joker_list) {
  const joker_set_result result = joker_set_internal(in_slot_index, in_hero_index, in_need_min, in_is_enable_check,
                                                     out_party_list, out_joker_list);
  if (result <= joker_set_result::FAIL_MIN) return result;
  // As in party_set, just the plain write still needs its row; a hero of -1 records the slot as
  // emptied.
  if (result == joker_set_result::SUCC) out_joker_list->emplace_back(in_slot_index, in_hero_index);
  return joker_set_result::SUCC;
}

bool party_info::joker_exchange(int32_t in_dest_slot, int32_t in_src_hero_index, bool in_is_enable_check,
                                party_list* out_party_list, party_list* out_joker_list) {
  if (!out_party_list || !out_joker_list) return false;
  const int32_t src = get_joker_slot_index(in_src_hero_index);
  const int32_t former = get_joker_hero_index(in_dest_slot);
  if (!party_info_abstract::joker_exchange(in_dest_slot, in_src_hero_index, in_is_enable_check, out_party_list,
                                           out_joker_list))
    return false;
  // Both slots belong to the joker group, so the party list gets no row.
  out_joker_list->emplace_back(src, former);
  out_joker_list->emplace_back(in_dest_slot, in_src_hero_index);
  return true;
}

party_info::joker_set_result party_info::party_to_joker_exchange(int32_t in_dest_joker_slot,
                                                                 int32_t in_src_hero_index, bool in_is_need_min,
                                                                 bool in_is_enable_check, party_list* out_party_list,
                                                                 party_list* out_joker_list) {
  if (!out_party_list || !out_joker_list) return joker_set_result::FAIL;
  const int32_t src = get_party_slot_index(in_src_hero_index);
  const int32_t former = get_joker_hero_index(in_dest_joker_slot);
  const joker_set_result result = party_info_abstract::party_to_joker_exchange(
      in_dest_joker_slot, in_src_hero_index, in_is_need_min, in_is_enable_check, out_party_list, out_joker_list);
  // FAIL_MIN is passed on unchanged, so joker_set_internal can tell a refused move from a hero who
  // is not in the party.
  if (result != joker_set_result::SUCC) return result;
  out_joker_list->emplace_back(in_dest_joker_slot, in_src_hero_index);
  // The party slot receives the displaced joker, or -1 when the joker slot was empty.
  out_party_list->emplace_back(src, former);
  return result;
}

}  // namespace ns_party
