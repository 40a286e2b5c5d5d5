// The party store's byte form: flat rows of five little-endian ints inside
// the settings service's serialised byte array.
#include "frame/le_int32.h"
#include "frame/serializer.h"
#include "parties/party_info_mgr.h"

namespace ns_party {

namespace {

// Five ints of four bytes make 20 bytes a row; to_bytes and from_bytes both depend on this size.
constexpr size_t ROW_BYTES = 5 * 4;
// The kind values are written into the record, so renumbering them would make earlier records load
// wrongly.
constexpr int32_t KIND_PARTY = 0;
constexpr int32_t KIND_JOKER = 1;
constexpr int32_t KIND_CURRENT_SET = 2;

// The filled slots of one kind of one set.
template <class Hero>
void add_slots(std::vector<party_info_mgr::saved_data::row>& out, int32_t in_scene, int32_t in_set, int32_t in_kind,
               const std::vector<int32_t>& in_slots, Hero in_hero) {
  // Empty slots write no row. Heroes 7, -1, 9 in slots 0 to 2 give rows for slots 0 and 2 only.
  for (const int32_t slot : in_slots)
    if (const int32_t hero = in_hero(slot); hero >= 0) out.push_back({in_scene, in_set, in_kind, slot, hero});
}

}  // namespace

std::vector<uint8_t> party_info_mgr::saved_data::to_bytes() const {
  std::vector<uint8_t> out;
  out.reserve(items.size() * ROW_BYTES);
  for (const row& r : items)
    for (const int32_t v : {r.scene, r.set, r.kind, r.slot, r.hero}) le_int32::put(out, v);
  return out;
}

int party_info_mgr::saved_data::from_bytes(const std::vector<uint8_t>& in_bytes, saved_data& out,
                                           std::string& out_why) {
  // A length that isn't whole rows is refused before out is touched: 45 bytes leave a remainder of
  // 5. Zero bytes pass and give no rows.
  if (in_bytes.size() % ROW_BYTES != 0) {
    out_why = "party record of " + std::to_string(in_bytes.size()) + " bytes";
    return 0;
  }
  out.items.clear();
  for (size_t at = 0; at < in_bytes.size(); at += ROW_BYTES)
    out.items.push_back({le_int32::get(in_bytes, at), le_int32::get(in_bytes, at + 4), le_int32::get(in_bytes, at + 8),
                         le_int32::get(in_bytes, at + 12), le_int32::get(in_bytes, at + 16)});
  return 1;
}

std::vector<uint8_t> party_info_mgr::save_to_data() {
  saved_data data;
  for (const int32_t scene : items_.index_list()) {
    const party_dungeon_info* sets = get_item(scene);
    for (const int32_t set_index : sets->index_list()) {
      const party_info* set = sets->get_item(set_index);
      add_slots(data.items, scene, set_index, KIND_PARTY, set->party_index_list(),
                [set](int32_t in_slot) { return set->get_party_hero_index(in_slot); });
      add_slots(data.items, scene, set_index, KIND_JOKER, set->joker_index_list(),
                [set](int32_t in_slot) { return set->get_joker_hero_index(in_slot); });
    }
    // Slot and hero are unused in this kind of row, so both are -1.
    data.items.push_back({scene, sets->current_set_index(), KIND_CURRENT_SET, -1, -1});
  }
  return serializer::SerializeRecord(data);
}

bool party_info_mgr::load_from_data(const std::vector<uint8_t>& in_bytes) {
  const std::optional<saved_data> data = serializer::DeserializeRecord<saved_data>(in_bytes);
  // Decoding comes before init, so unreadable bytes leave the present sets alone.
  if (!data) return false;
  // Starts from new sets, because the record has no rows for empty slots and old heroes would
  // otherwise stay in them.
  init();
  party_list changed_party;
  party_list changed_joker;
  for (const saved_data::row& r : data->items) {
    party_dungeon_info* sets = get_item(r.scene);
    // A negative set is refused, since get_item could take -1 as the current set.
    party_info* set = sets != nullptr && r.set >= 0 ? sets->get_item(r.set) : nullptr;
    if (set == nullptr) continue;
    if (r.kind == KIND_CURRENT_SET) sets->set_current_set_index(r.set);
    // The first false lifts the rule that a party hero must remain; the second asks for the real
    // change. The lists are only required outputs.
    if (r.kind == KIND_PARTY) set->party_set(r.slot, r.hero, false, false, &changed_party, &changed_joker);
    if (r.kind == KIND_JOKER) set->joker_set(r.slot, r.hero, false, false, &changed_party, &changed_joker);
  }
  return true;
}

}  // namespace ns_party
