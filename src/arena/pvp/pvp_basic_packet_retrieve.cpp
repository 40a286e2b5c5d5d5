/*
 * Turns the flat fields of an answer into records. Each reader has rows_of cut one list into rows
 * of a fixed width, which advances the shared cursor, then converts the columns by position.
 * Ranking rows go back to the caller, and party rows are joined to them by uid; the standards go
 * into standard_data_mgr. A changed column layout must be followed in both the width constant and
 * the column numbers here.
 */
#include "arena/pvp/pvp_basic_packet_retrieve.h"

#include "arena/pvp/standard_data_mgr.h"
#include "frame/util_mgr.h"
#include "network/util_network.h"

namespace ns_pvp_basic {

namespace {

using row = lib_network::packet_row;

// A list that can't be read and a list without rows both come out as empty rows, so the readers
// need just one check.
lib_network::packet_rows rows_of(const lib_network::packet* in_fields, int in_width, int& io_index) {
  auto rows = util_network::instance().retrive_packet(in_fields, in_width, io_index);
  return rows ? std::move(*rows) : lib_network::packet_rows{};
}

int32_t int_of(const row& in_row, int in_at) { return util_mgr::instance().convert_to_int(in_row, in_at); }
int64_t long_of(const row& in_row, int in_at) { return util_mgr::instance().convert_to_long(in_row, in_at); }
// A column beyond the row's end reads as an empty string instead of running past the vector.
std::string text_of(const row& in_row, int in_at) {
  return in_at < static_cast<int>(in_row.size()) ? in_row[static_cast<size_t>(in_at)] : std::string();
}

}  // namespace

std::optional<std::vector<ranking_data>> util_packet_retrieve::ranking_retrieve(const lib_network::packet* in_fields,
                                                                                int& io_index) const {
  const auto rows = rows_of(in_fields, RANKING_WIDTH, io_index);
  if (rows.empty()) return std::nullopt;
  std::vector<ranking_data> out;
  out.reserve(rows.size());
  // The constructor takes uid, name, score, rank, while the name is the last column: the row (u1,
  // 1200, 7, abc) becomes uid u1, name abc, score 1200, rank 7.
  for (const row& r : rows) out.emplace_back(text_of(r, 0), text_of(r, 3), int_of(r, 1), int_of(r, 2));
  return out;
}

bool util_packet_retrieve::ranking_party_retrieve(const lib_network::packet* in_fields,
                                                  std::vector<ranking_data>* io_list, int& io_index) const {
  // Returns before rows_of, so the cursor hasn't moved and the party rows are still unread.
  if (!io_list || io_list->empty()) return false;
  for (const row& r : rows_of(in_fields, RANKING_PARTY_WIDTH, io_index)) {
    const int32_t slot = int_of(r, 1), hero = int_of(r, 2);
    // Skips rows with a negative slot or no hero. The slot serves only this test; heroes are kept
    // in the order of the rows.
    if (slot < 0 || hero == -1) continue;
    // A row whose uid isn't on the page is dropped, and add_hero refuses a hero the owner already
    // has, so a repeated row changes nothing.
    if (ranking_data* owner = get_ranking_data(text_of(r, 0), io_list)) owner->add_hero(hero);
  }
  return true;
}

// The pointer leads into the vector itself, so it holds only until the list grows or is destroyed.
// If a uid occurs twice, the first record is returned.
ranking_data* util_packet_retrieve::get_ranking_data(const std::string& in_uid, std::vector<ranking_data>* in_list) {
  if (!in_list) return nullptr;
  for (ranking_data& each : *in_list)
    if (each.uid() == in_uid) return &each;
  return nullptr;
}

int util_packet_retrieve::score_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = rows_of(in_fields, SCORE_WIDTH, io_index);
  for (const row& r : rows)
    standard_data_mgr::instance().add_item_score(int_of(r, 0), int_of(r, 1), int_of(r, 2), int_of(r, 3));
  // Counts the rows read, whatever add_item_score returned for them.
  return static_cast<int>(rows.size());
}

int util_packet_retrieve::reward_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = rows_of(in_fields, REWARD_WIDTH, io_index);
  for (const row& r : rows) {
    // Seven columns: a key, then two rewards of three columns each, 1 to 3 and 4 to 6. The last
    // column of each reward is read as 64 bits.
    const ns_reward::reward_data first(int_of(r, 1), int_of(r, 2), long_of(r, 3));
    const ns_reward::reward_data second(int_of(r, 4), int_of(r, 5), long_of(r, 6));
    standard_data_mgr::instance().add_item_reward(int_of(r, 0), &first, &second);
  }
  // Sorted once after all rows are in, not after each insert; an empty list leaves the store's
  // order alone.
  if (!rows.empty()) standard_data_mgr::instance().sort_item_reward();
  return static_cast<int>(rows.size());
}

// One reward per row, in columns 1 to 3, and no sorting afterwards.
int util_packet_retrieve::reward_battle_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = rows_of(in_fields, REWARD_BATTLE_WIDTH, io_index);
  for (const row& r : rows)
    standard_data_mgr::instance().add_item_reward_battle(int_of(r, 0), int_of(r, 1), int_of(r, 2), long_of(r, 3));
  return static_cast<int>(rows.size());
}

}  // namespace ns_pvp_basic
