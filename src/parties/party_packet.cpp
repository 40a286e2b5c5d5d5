/*
 * Turns party sets and hero lists into the texts of requests, and turns answer rows back into
 * party state. The writers read the scene's current set or the lists they are given, and yield an
 * empty text when there is none. The readers share the caller's io_index, moving it on so that the
 * next reader continues behind their rows. Party and joker rows both end in place_row, while set
 * rows change the current set index directly.
 */
#include "parties/party_packet.h"

#include <array>

#include "frame/util_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "network/util_network.h"
#include "parties/party_info_mgr.h"
#include "parties/party_total_mgr.h"

namespace ns_party {

namespace {

// Slot 2 with hero 15 and ',' gives "2|15,". The separator always trails, so callers cut the last
// one with drop_last.
std::string entry(int32_t in_slot, int32_t in_hero, char in_separator) {
  return std::to_string(in_slot) + "|" + std::to_string(in_hero) + in_separator;
}

// Cuts exactly one character, which is enough because the separators used here are one character
// long. An empty text stays empty.
std::string drop_last(std::string in_text) {
  if (!in_text.empty()) in_text.pop_back();
  return in_text;
}

// The set argument -1 stands for the scene's current set. The result may be null, so each caller
// tests it before use.
const party_info* current_set(int32_t in_scene) {
  return in_scene < 0 ? nullptr : party_info_mgr_my::instance().get_party_info(in_scene, -1);
}

// Slots whose hero is -1 are left out, not written as empty: slots 0, 1, 2 with heroes 5, -1, 7
// give "0|5/2|7".
template <class Hero>
std::string slot_texts(const std::vector<int32_t>& in_slots, Hero in_hero) {
  std::string out;
  for (int32_t slot : in_slots)
    if (const int32_t hero = in_hero(slot); hero != -1) out += entry(slot, hero, '/');
  return drop_last(std::move(out));
}

std::string joined(const std::vector<int32_t>& in_heroes) {
  return util_network::instance().convert_list_to_str(in_heroes, ",");
}

// in_row is scene, set, slot, hero. A row with hero -1 is skipped, so it does not clear the slot;
// -1 is also the fallback for a field that cannot be converted. The -1 after the scene is the
// stage: these rows belong to no region.
void place_row(bool in_is_party, const std::array<int32_t, 4>& in_row) {
  if (in_row[3] == -1) return;
  party_total_mgr::instance().party_set(in_is_party, ns_team::team_enum::MY_TEAM, in_row[0], -1, in_row[1],
                                        in_row[2], in_row[3], false, false, false, false, true);
}

}  // namespace

std::string util_packet_str::make_str_list(const party_list* in_list, bool in_is_empty_include) const {
  if (!in_list) return {};
  std::string out;
  // With empty slots included, a record of slot 3 without a hero is written as "3|-1".
  for (const party_data& d : *in_list)
    if (d.is_valid() && (in_is_empty_include || d.hero_index_ >= 0)) out += entry(d.slot_, d.hero_index_, ',');
  return drop_last(std::move(out));
}

std::string util_packet_str::make_str_party(int32_t in_scene) const {
  const party_info* set = current_set(in_scene);
  if (!set) return {};
  return slot_texts(set->party_index_list(), [set](int32_t s) { return set->get_party_hero_index(s); });
}

std::string util_packet_str::make_str_joker(int32_t in_scene) const {
  const party_info* set = current_set(in_scene);
  if (!set) return {};
  return slot_texts(set->joker_index_list(), [set](int32_t s) { return set->get_joker_hero_index(s); });
}

std::string util_packet_str::make_str_hero_all(int32_t in_scene, bool in_is_include_injury) const {
  const party_info* set = current_set(in_scene);
  if (!set) return {};
  const auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  std::vector<int32_t> out;
  // Drops empty slots, heroes the player's store does not hold and, unless asked for, injured
  // ones. With party heroes 4 and 9, joker 2 and hero 9 injured, the text is "4,2".
  const auto take = [&](int32_t in_hero) {
    const auto hero = in_hero < 0 ? nullptr : heroes.get_item(static_cast<ns_unit::hero::hero_enum::index>(in_hero));
    if (hero && (in_is_include_injury || !hero->is_injury())) out.push_back(in_hero);
  };
  for (int32_t slot : set->party_index_list()) take(set->get_party_hero_index(slot));
  for (int32_t slot : set->joker_index_list()) take(set->get_joker_hero_index(slot));
  return joined(out);
}

std::string util_packet_str::make_str_hero(const std::vector<int32_t>* in_hero_list) const {
  return in_hero_list ? joined(*in_hero_list) : std::string();
}

std::string util_packet_str::make_str_hero_list(const party_list* in_party_list,
                                                const party_list* in_joker_list) const {
  std::string out;
  // Either list may be null and is then passed over; the order of this pair is the order in the
  // text.
  for (const party_list* list : {in_party_list, in_joker_list})
    if (list)
      for (const party_data& d : *list)
        if (d.slot_ >= 0 && d.hero_index_ >= 0) out += std::to_string(d.hero_index_) + ",";
  return drop_last(std::move(out));
}

int util_packet_retrieve::party_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  // Null means the rows could not be read and gives 0. An empty row list still counts as read and
  // gives 1.
  const auto rows = util_network::instance().retrive_packet(in_fields, ROW_WIDTH, io_index);
  if (!rows) return 0;
  const util_mgr& u = util_mgr::instance();
  for (const auto& row : *rows) {
    std::array<int32_t, 4> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = u.convert_to_int(row, static_cast<int>(i), -1);
    place_row(true, v);
  }
  return 1;
}

// io_index names the last field already consumed, so reading starts one behind it. With io_index
// 4, width 2 and fields 5 to 7 being "1", "2", "end", in_take gets 1 and 2 and io_index stops at
// 7, on the "end". A list that runs out without "end" leaves io_index on the last field.
template <class Take>
int util_packet_retrieve::read_groups(const lib_network::packet* in_fields, int& io_index, int in_width,
                                      Take in_take) const {
  if (!in_fields || io_index < 0) return 0;
  const int size = static_cast<int>(in_fields->size());
  const util_mgr& u = util_mgr::instance();
  while (io_index + 1 < size) {
    if ((*in_fields)[static_cast<size_t>(io_index + 1)] == "end") {
      ++io_index;
      break;
    }
    // Has room for the widest row; with a smaller in_width the remaining values stay 0 and in_take
    // must not read them.
    std::array<int32_t, ROW_WIDTH> values{};
    for (int i = 0; i < in_width; ++i) {
      // A row cut by "end" stops on that "end"; one cut by the answer's end stops there.
      if (io_index + 1 >= size) return 1;
      if ((*in_fields)[static_cast<size_t>(io_index + 1)] == "end") {
        ++io_index;
        // Returning before in_take discards the partly filled row, while the rows taken earlier
        // stay applied.
        return 1;
      }
      values[static_cast<size_t>(i)] = u.convert_to_int(*in_fields, ++io_index, -1);
    }
    in_take(values);
  }
  return 1;
}

int util_packet_retrieve::joker_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return read_groups(in_fields, io_index, ROW_WIDTH, [](const std::array<int32_t, ROW_WIDTH>& v) {
    place_row(false, v);
  });
}

int util_packet_retrieve::set_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  return read_groups(in_fields, io_index, SET_ROW_WIDTH, [](const std::array<int32_t, ROW_WIDTH>& v) {
    party_info_mgr_my::instance().set_current_set_index(v[0], v[1], false, false, false);
  });
}

}  // namespace ns_party
