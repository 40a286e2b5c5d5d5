/*
 * Keeps the cards of a deck as protected inventory indices, one per slot, with -1 for an empty
 * slot, and decides which placements are allowed. The base deck validates and writes; the
 * battle-scene deck overrides placement and exchange to record what changed, relying on the base
 * calling the overridden exchange. A scene's record groups several such decks by set number. Card
 * kinds and catalogue indices are looked up in the store of the deck's own team, so a deck must be
 * used with indices from that store.
 */
#include "items/card_equip_info.h"

#include "items/card_info_mgr.h"
#include "items/protected_int_cache.h"

namespace ns_card_equip {

namespace {

// An inventory index means something only within one team's store, so the team has to go along
// with it. Callers test the result for null.
std::shared_ptr<ns_card::card_info> card_of(ns_team::team_enum::team_type in_team, int32_t in_inventory_index) {
  return ns_card::card_info_mgr::get_info_mgr(in_team).get_item(in_inventory_index);
}

}  // namespace

// The old slots are dropped before the count is checked, so a count below 1 leaves a deck without
// slots, on which lookups give null or -1 and placements fail. Each slot gets its own holder,
// since holders are later written one by one.
void card_equip_info_abstract::init(int32_t in_slot_count) {
  items_.reset();
  if (in_slot_count < 1) return;
  items_ = std::make_unique<data_struct<int32_t, std::shared_ptr<encrypt_obj_int>>>();
  for (int32_t slot = 0; slot < in_slot_count; ++slot) items_->add(slot, std::make_shared<encrypt_obj_int>(ns_items::protected_int(-1)));
}

// Tries the rules in a fixed order: slot kind, exchange within the deck, duplicate card, then the
// plain write. A card index of -1 passes the first three and so empties the slot.
equip_result card_equip_info_abstract::equip_set(int32_t in_slot, int32_t in_inventory_index,
                                                 bool in_is_enable_check, change_list* io_list) {
  if (!io_list) return equip_result::FAIL;
  if (is_improper_slot(in_slot, in_inventory_index)) return equip_result::FAIL_IMPROPER_TYPE;
  // Has to come before the duplicate test: a card already in another slot of this deck would be
  // found there and refused instead of moved.
  if (exchange(in_slot, in_inventory_index, in_is_enable_check, io_list)) return equip_result::SUCC_EXCHANGE;
  // The target slot is left out because its card is about to be replaced; a second copy of the
  // same catalogue card may take its place there.
  if (is_equipped_same_card(in_inventory_index, in_slot)) return equip_result::FAIL_SAME_TYPE;
  encrypt_obj_int* holder = get_item(in_slot);
  if (!holder) return equip_result::FAIL;
  if (in_is_enable_check) return equip_result::SUCC;
  return ns_items::write_protected(*holder, in_inventory_index) ? equip_result::SUCC : equip_result::FAIL;
}

// Swaps two slots when the card is already in this deck. With card 12 in slot 0 and card 30 in
// slot 2, placing 30 in slot 0 finds from = 2 and former = 12, and leaves 30 in slot 0 and 12 in
// slot 2. If slot 0 was empty, former is -1 and the swap becomes a move.
bool card_equip_info_abstract::exchange(int32_t in_dest_slot, int32_t in_src_inventory_index,
                                        bool in_is_enable_check, change_list* io_list) {
  if (!io_list) return false;
  const int32_t from = get_slot_index(in_src_inventory_index);
  if (from < 0 || from == in_dest_slot) return false;
  encrypt_obj_int* dest = get_item(in_dest_slot);
  if (!dest) return false;
  if (in_is_enable_check) return true;
  // Must be read before the next write, which overwrites it.
  const int32_t former = dest->get_value();
  ns_items::write_protected(*dest, in_src_inventory_index);
  ns_items::write_protected(*get_item(from), former);
  return true;
}

// Empties the slots but keeps them, so the deck can be filled again without init. False means
// there were no slots to empty.
bool card_equip_info_abstract::reset() {
  if (!items_ || items_->count() == 0) return false;
  for (int32_t slot : items_->index_list())
    ns_items::write_protected(*get_item(slot), -1);
  return true;
}

// The deck keeps ownership of the holder; the pointer must not be kept across init, which drops
// the holders.
encrypt_obj_int* card_equip_info_abstract::get_item(int32_t in_slot) const {
  if (!items_ || in_slot < 0) return nullptr;
  const auto* found = items_->find_item(in_slot);
  return found ? found->get() : nullptr;
}

int32_t card_equip_info_abstract::get_inventory_index(int32_t in_slot) const {
  const encrypt_obj_int* holder = get_item(in_slot);
  return holder ? holder->get_value() : -1;
}

int32_t card_equip_info_abstract::get_slot_index(int32_t in_inventory_index) const {
  // Negative indices are turned away because empty slots hold -1 and would otherwise match.
  if (!items_ || in_inventory_index < 0) return -1;
  for (int32_t slot : items_->index_list())
    if (get_inventory_index(slot) == in_inventory_index) return slot;
  return -1;
}

// Monster cards fit slot 4 alone and other cards fit every slot but 4. A monster card for slot 2
// compares true with false and is improper. A negative index or a card not found in the store is
// not improper, which lets slots be emptied.
bool card_equip_info_abstract::is_improper_slot(int32_t in_slot, int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return false;
  auto card = card_of(team_, in_inventory_index);
  if (!card) return false;
  const bool is_monster = card->type() == ns_card::card_enum::type::MONSTER;
  return is_monster != (in_slot == card_equip_enum::MONSTER_CARD_SLOT_INDEX);
}

// Looks for the same card or another copy of it, judged by the catalogue index, in all slots but
// the excepted one.
bool card_equip_info_abstract::is_equipped_same_card(int32_t in_inventory_index, int32_t in_except_slot) const {
  if (!items_ || in_inventory_index < 0) return false;
  auto card = card_of(team_, in_inventory_index);
  if (!card) return false;
  for (int32_t slot : items_->index_list()) {
    if (slot == in_except_slot) continue;
    const int32_t held = get_inventory_index(slot);
    if (held < 0) continue;
    // Settled before the store lookup, so the very same card counts even without comparing
    // catalogue indices.
    if (held == in_inventory_index) return true;
    auto other = card_of(team_, held);
    if (other && other->card_index() == card->card_index()) return true;
  }
  return false;
}

std::vector<int32_t> card_equip_info_abstract::index_list() const {
  return items_ ? items_->index_list() : std::vector<int32_t>{};
}

bool card_equip_info_abstract::is_full_monster_card() const {
  return get_inventory_index(card_equip_enum::MONSTER_CARD_SLOT_INDEX) >= 0;
}

// Slot 4 is skipped, as it has its own test; a deck without slots is not full.
bool card_equip_info_abstract::is_full_normal_card() const {
  if (!items_ || items_->count() == 0) return false;
  for (int32_t slot : items_->index_list())
    if (slot != card_equip_enum::MONSTER_CARD_SLOT_INDEX && get_inventory_index(slot) < 0) return false;
  return true;
}

card_equip_info::card_equip_info(team_type in_team, int32_t in_scene, int32_t in_set, int32_t in_slot_count)
    : card_equip_info_abstract(in_team), scene_index_(in_scene), set_index_(in_set) {
  init(in_slot_count);
}

// An exchange has already recorded both of its slots in the override below, so it is only renamed
// to SUCC here; recording it again would add a third entry. A null list makes the base return
// FAIL, so the push is not reached with one.
equip_result card_equip_info::equip_set(int32_t in_slot, int32_t in_inventory_index, bool in_is_enable_check,
                                        change_list* io_list) {
  const equip_result result = card_equip_info_abstract::equip_set(in_slot, in_inventory_index, in_is_enable_check,
                                                                  io_list);
  if (result == equip_result::SUCC_EXCHANGE) return equip_result::SUCC;
  if (result == equip_result::SUCC && !in_is_enable_check) io_list->push_back({in_slot, in_inventory_index});
  return result;
}

bool card_equip_info::exchange(int32_t in_dest_slot, int32_t in_src_inventory_index, bool in_is_enable_check,
                               change_list* io_list) {
  // Both values are taken before the base swaps the slots; afterwards the source slot and the
  // former card could no longer be read. For the swap of 12 and 30 above, the list receives {0,
  // 30} and then {2, 12}.
  const int32_t from = get_slot_index(in_src_inventory_index);
  const int32_t former = get_inventory_index(in_dest_slot);
  if (!card_equip_info_abstract::exchange(in_dest_slot, in_src_inventory_index, in_is_enable_check, io_list))
    return false;
  if (!in_is_enable_check) {
    io_list->push_back({in_dest_slot, in_src_inventory_index});
    io_list->push_back({from, former});
  }
  return true;
}

// Sets are numbered from 0 without gaps, so set 0, the initial current set, exists whenever the
// count is at least 1.
card_equip_dungeon_info::card_equip_dungeon_info(team_type in_team, int32_t in_scene, int32_t in_set_count,
                                                 int32_t in_slot_count) {
  for (int32_t set = 0; set < in_set_count; ++set)
    items_.add(set, std::make_shared<card_equip_info>(in_team, in_scene, set, in_slot_count));
}

// The current set index is left alone; resetting that is up to the caller.
void card_equip_dungeon_info::reset() {
  for (int32_t set : items_.index_list()) items_.get_item(set)->reset();
}

card_equip_info* card_equip_dungeon_info::get_item(int32_t in_set) const {
  const auto* found = items_.find_item(in_set < 0 ? current_set_index_ : in_set);
  return found ? found->get() : nullptr;
}

// Gives the lowest-listed set holding the card, although several sets may hold it at once.
int32_t card_equip_dungeon_info::get_set_index(int32_t in_inventory_index) const {
  if (in_inventory_index < 0) return -1;
  for (int32_t set : items_.index_list())
    if (get_item(set)->is_equipped(in_inventory_index)) return set;
  return -1;
}

// Takes the card out of every set of the scene. One lookup per set is enough, because a deck
// refuses a second entry of the same card.
bool card_equip_dungeon_info::unequip_all(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  bool removed = false;
  for (int32_t set : items_.index_list()) {
    card_equip_info* deck = get_item(set);
    const int32_t slot = deck->get_slot_index(in_inventory_index);
    if (slot < 0) continue;
    // The recorded change is dropped with this list, so this path tells no one which slots were
    // emptied; only the bool goes back.
    change_list fresh;
    removed |= deck->equip_set(slot, -1, false, &fresh) == equip_result::SUCC;
  }
  return removed;
}

}  // namespace ns_card_equip
