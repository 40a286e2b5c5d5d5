/*
 * Splits placement into entry points, shared rules and replaceable exchange steps. A derived class
 * implements party_set and joker_set, usually by calling the protected internal routines, which in
 * turn call the virtual exchange methods. The change lists pass through all of these, but the base
 * code only checks or forwards them and leaves filling them to overrides. Queries read the same
 * two slot maps directly, so they reflect a change as soon as it is written.
 */
#pragma once
// One party set: nine party slots (at most seven heroes) and five joker slots,
// each a protected hero index (-1 empty), with every placement rule. Rules
// report by their result and leave the slots as they were when they fail;
// check mode runs every test and writes nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "frame/encrypt_obj.h"
#include "frame/shared_enums.h"
#include "parties/party_data.h"
#include "parties/party_enum.h"

namespace ns_party {

// Owns its maps through unique_ptr and so cannot be copied; party_dungeon_info holds its sets by
// shared pointer.
class party_info_abstract {
 public:
  using party_set_result = party_enum::party_set_result;
  using joker_set_result = party_enum::joker_set_result;
  using slot_map = data_struct<int32_t, std::shared_ptr<encrypt_obj_int>>;

  party_info_abstract(int32_t in_party_slot_count, int32_t in_max_party_count, int32_t in_joker_slot_count,
                      int32_t in_set_index);
  virtual ~party_info_abstract() = default;

  // Rebuilds both slot maps with every slot empty (a count below 1: no map).
  void init(int32_t in_party_slot_count, int32_t in_joker_slot_count);
  // Empties all slots but keeps the maps and their holders; the result is 1 even when nothing was
  // set.
  int reset();

  // The holder still belongs to the map: init drops it, and writing through the pointer bypasses
  // the placement rules and the change lists.
  encrypt_obj_int* get_party_item(int32_t in_slot) const { return holder(party_items_.get(), in_slot); }
  encrypt_obj_int* get_joker_item(int32_t in_slot) const { return holder(joker_items_.get(), in_slot); }
  int32_t get_party_hero_index(int32_t in_slot) const { return hero_at(party_items_.get(), in_slot); }
  int32_t get_joker_hero_index(int32_t in_slot) const { return hero_at(joker_items_.get(), in_slot); }
  // Gives -1 for a hero who is not in the party, and for hero -1 even when empty slots exist.
  int32_t get_party_slot_index(int32_t in_hero_index) const { return slot_of(party_items_.get(), in_hero_index); }
  int32_t get_joker_slot_index(int32_t in_hero_index) const { return slot_of(joker_items_.get(), in_hero_index); }
  bool is_party(int32_t in_hero_index) const { return get_party_slot_index(in_hero_index) >= 0; }
  bool is_joker(int32_t in_hero_index) const { return get_joker_slot_index(in_hero_index) >= 0; }
  bool is_member(int32_t in_hero_index) const {
    return in_hero_index != -1 && (is_party(in_hero_index) || is_joker(in_hero_index));
  }

  // Lists all slot indexes, empty ones included; without a map it is an empty list.
  const std::vector<int32_t>& party_index_list() const { return keys(party_items_.get()); }
  const std::vector<int32_t>& joker_index_list() const { return keys(joker_items_.get()); }
  // Counted from the slots on each call, so there is no separate counter to keep in step.
  int32_t party_count() const { return filled(party_items_.get()); }
  int32_t joker_count() const { return filled(joker_items_.get()); }
  int32_t total_count() const { return party_count() + joker_count(); }
  bool is_party_full() const { return party_count() >= max_party_count_; }
  bool is_party_empty() const { return party_count() < 1; }
  // The limit is the joker hero maximum, not the slot count: two jokers make it full although five
  // slots may exist.
  bool is_joker_full() const { return joker_count() >= party_enum::MAX_JOKER_COUNT; }
  bool is_full() const { return is_party_full() && is_joker_full(); }
  int32_t max_party_count() const { return max_party_count_; }
  int32_t set_index() const { return set_index_; }

  // Clears every slot whose hero the side's hero store (from the battle
  // context) no longer owns; true when a slot changed. No store: false.
  bool check_exception(ns_team::team_enum::team_type in_team, party_list* out_party_list,
                       party_list* out_joker_list);

  // A hero of -1 clears the slot. in_is_need_min refuses to clear the last party hero, and
  // in_is_enable_check only asks whether the change would be allowed.
  virtual party_set_result party_set(int32_t in_slot_index, int32_t in_hero_index, bool in_is_need_min,
                                     bool in_is_enable_check, party_list* out_party_list,
                                     party_list* out_joker_list) = 0;
  // The base version ignores both lists; they are parameters so that an override can record the
  // two slots.
  virtual bool party_exchange(int32_t in_dest_slot, int32_t in_src_hero_index, bool in_is_enable_check,
                              party_list* out_party_list, party_list* out_joker_list);
  // Moves without testing the party limit, so a direct call onto an empty slot has to consider
  // is_party_full() first.
  virtual bool joker_to_party_exchange(int32_t in_dest_party_slot, int32_t in_src_hero_index,
                                       bool in_is_enable_check, party_list* out_party_list,
                                       party_list* out_joker_list);
  virtual joker_set_result joker_set(int32_t in_slot_index, int32_t in_hero_index, bool in_need_min,
                                     bool in_is_enable_check, party_list* out_party_list,
                                     party_list* out_joker_list) = 0;
  virtual bool joker_exchange(int32_t in_dest_slot, int32_t in_src_hero_index, bool in_is_enable_check,
                              party_list* out_party_list, party_list* out_joker_list);
  // Returns a result instead of a bool because this exchange can also fail on the party minimum,
  // when the joker slot is empty.
  virtual joker_set_result party_to_joker_exchange(int32_t in_dest_joker_slot, int32_t in_src_hero_index,
                                                   bool in_is_need_min, bool in_is_enable_check,
                                                   party_list* out_party_list, party_list* out_joker_list);

 protected:
  // Names the route taken: SUCC for a plain write, an exchange value when a virtual exchange did
  // the work. Both lists must be non-null, even in check mode.
  party_set_result party_set_internal(int32_t in_slot_index, int32_t in_hero_index, bool in_is_need_min,
                                      bool in_is_enable_check, party_list* out_party_list,
                                      party_list* out_joker_list);
  joker_set_result joker_set_internal(int32_t in_slot_index, int32_t in_hero_index, bool in_need_min,
                                      bool in_is_enable_check, party_list* out_party_list,
                                      party_list* out_joker_list);

 private:
  // Null for a missing map, a negative slot or an unknown slot, which lets callers pass slot
  // numbers unchecked.
  static encrypt_obj_int* holder(const slot_map* in_map, int32_t in_slot);
  static int32_t hero_at(const slot_map* in_map, int32_t in_slot);
  static int32_t slot_of(const slot_map* in_map, int32_t in_hero_index);
  static int32_t filled(const slot_map* in_map);
  static const std::vector<int32_t>& keys(const slot_map* in_map);
  static std::unique_ptr<slot_map> make_map(int32_t in_count);
  // Swaps within one map: the hero goes to the destination, the
  // destination's content to the hero's old slot.
  static bool swap_within(slot_map* in_map, int32_t in_dest_slot, int32_t in_hero_index, bool in_is_enable_check);

  // Null when the slot count was below 1; the static helpers accept that and report no slots and
  // no heroes.
  std::unique_ptr<slot_map> party_items_;
  std::unique_ptr<slot_map> joker_items_;
  // Never above the party slot count given to the constructor; a later init with another count
  // leaves it as it is.
  int32_t max_party_count_ = 0;
  int32_t set_index_ = -1;
};

}  // namespace ns_party
