/*
 * Turns the row lists of an answer into guild state, owner table records, standards and small
 * reward records. The list methods pass their own width to rows(), which moves the caller's
 * io_index, and then convert cells by position through the helpers below. Since consecutive calls
 * share that index, a caller has to run them in the order in which the lists stand in the answer.
 * Login data and standards are written into singletons, while the season result and board methods
 * return their data and store nothing.
 */
#include "guild/core/util_packet_retrieve.h"

#include "frame/util_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/rules/guild_stage_info_mgr.h"
#include "guild/rules/standard_data_mgr.h"
#include "network/util_network.h"

namespace ns_guild {

namespace {

using row = lib_network::packet_row;

int32_t int_of(const row& in_row, int in_at) { return util_mgr::instance().convert_to_int(in_row, in_at); }
int64_t long_of(const row& in_row, int in_at) { return util_mgr::instance().convert_to_long(in_row, in_at); }
// A cell past the end of a short row reads as an empty text. Only the upper bound is checked, so
// in_at must be 0 or more.
std::string text_of(const row& in_row, int in_at) {
  return in_at < static_cast<int>(in_row.size()) ? in_row[static_cast<size_t>(in_at)] : std::string();
}
// A reward takes three neighbouring cells, the last one read as 64 bit. With in_at 4 these are
// cells 4, 5 and 6, the tail of a score reward row.
ns_reward::reward_data reward_of(const row& in_row, int in_at) {
  return ns_reward::reward_data(int_of(in_row, in_at), int_of(in_row, in_at + 1), long_of(in_row, in_at + 2));
}

// Reward standard rows of the player's grade go to `in_add`; the list is
// sorted after it had rows.
template <class Add, class Sort>
int reward_standard(const lib_network::packet* in_fields, int& io_index, Add in_add, Sort in_sort) {
  const auto list = util_packet_retrieve::rows(in_fields, util_packet_retrieve::REWARD_STANDARD_WIDTH, io_index);
  // The grade is read once, before the loop, so my_team_retrieve has to have stored the player's
  // grade before the reward standards are parsed.
  const int32_t grade = guild_info_mgr::instance().my_grade();
  for (const row& r : list)
    if (int_of(r, 0) == grade) in_add(int_of(r, 0), int_of(r, 1), int_of(r, 2), int_of(r, 3), long_of(r, 4));
  // The test is on the rows received, not on those added, so the sort also runs when no row had
  // the player's grade.
  if (!list.empty()) in_sort();
  // Skipped rows count too: six rows of which two have the player's grade add two items and return
  // 6.
  return static_cast<int>(list.size());
}

}  // namespace

lib_network::packet_rows util_packet_retrieve::rows(const lib_network::packet* in_fields, int in_width, int& io_index) {
  auto list = util_network::instance().retrive_packet(in_fields, in_width, io_index);
  // A missing result becomes an empty list, so the callers need only test empty(). The rows are
  // moved out because the local holder is dropped here anyway.
  return list ? std::move(*list) : lib_network::packet_rows{};
}

int util_packet_retrieve::my_team_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto list = rows(in_fields, MY_TEAM_WIDTH, io_index);
  // Without rows the team and grade already held stay as they are.
  if (list.empty()) return 0;
  guild_info_mgr& state = guild_info_mgr::instance();
  state.set_my_team(int_of(list.front(), 0));
  state.set_my_grade(int_of(list.front(), 1));
  return 1;
}

int util_packet_retrieve::stage_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto list = rows(in_fields, STAGE_WIDTH, io_index);
  guild_stage_info_mgr& table = guild_stage_info_mgr::instance();
  for (const row& r : list) {
    // The record is looked up by the region index in cell 0 and added if needed. A row for which
    // the table gives no record is skipped but still counted in the return value.
    const guild_stage_info_ptr item = table.get_item(int_of(r, 0), true);
    if (!item) continue;
    // The reset has to come before the setters, since it would otherwise wipe what this row has
    // just filled in.
    item->reset();
    // The setters don't follow the cell order: the guild type is cell 2 and the uid is cell 1.
    item->set_guild_type(int_of(r, 2));
    item->set_uid(text_of(r, 1));
    item->set_db_index(int_of(r, 3));
    item->set_name(text_of(r, 4));
    item->set_reward_cooltime_sec(int_of(r, 5));
  }
  return static_cast<int>(list.size());
}

int util_packet_retrieve::score_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto list = rows(in_fields, SCORE_STANDARD_WIDTH, io_index);
  // Nothing is cleared before the rows are added, so what a second download does to the standards
  // is decided by the store.
  for (const row& r : list)
    standard_data_mgr::instance().add_item_score(int_of(r, 0), int_of(r, 1), int_of(r, 2), int_of(r, 3));
  return static_cast<int>(list.size());
}

int util_packet_retrieve::score_monster_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto list = rows(in_fields, SCORE_MONSTER_STANDARD_WIDTH, io_index);
  for (const row& r : list) standard_data_mgr::instance().add_item_score_monster(int_of(r, 0), int_of(r, 1));
  return static_cast<int>(list.size());
}

int util_packet_retrieve::reward_score_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  standard_data_mgr& store = standard_data_mgr::instance();
  // The lambdas may hold the store by reference because reward_standard calls them before it
  // returns and keeps neither.
  return reward_standard(
      in_fields, io_index,
      [&store](int32_t g, int32_t r, int32_t t, int32_t i, int64_t v) { store.add_item_reward_score(g, r, t, i, v); },
      [&store] { store.sort_item_reward_score(); });
}

int util_packet_retrieve::reward_team_standard_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  standard_data_mgr& store = standard_data_mgr::instance();
  return reward_standard(
      in_fields, io_index,
      [&store](int32_t g, int32_t r, int32_t t, int32_t i, int64_t v) { store.add_item_reward_team(g, r, t, i, v); },
      [&store] { store.sort_item_reward_team(); });
}

guild_score_reward_ptr util_packet_retrieve::score_reward_retrieve(const lib_network::packet* in_fields,
                                                                   int& io_index) const {
  // The list is read before the empty check, so io_index is handled even when the result is null
  // and the next list can still be parsed.
  const auto list = rows(in_fields, SCORE_REWARD_WIDTH, io_index);
  if (list.empty()) return nullptr;
  const row& r = list.front();
  // Four numbers and the three reward cells from 4 on use up the seven cells of
  // SCORE_REWARD_WIDTH. A new cell means changing the width and these offsets together.
  return std::make_shared<guild_score_reward_data>(int_of(r, 0), int_of(r, 1), int_of(r, 2), int_of(r, 3),
                                                   reward_of(r, 4));
}

guild_team_reward_ptr util_packet_retrieve::team_reward_retrieve(const lib_network::packet* in_fields,
                                                                 int& io_index) const {
  const auto list = rows(in_fields, TEAM_REWARD_WIDTH, io_index);
  if (list.empty()) return nullptr;
  const row& r = list.front();
  // Here the reward starts at cell 2 and ends at cell 4, the last of the five.
  return std::make_shared<guild_team_reward_data>(int_of(r, 0), int_of(r, 1), reward_of(r, 2));
}

guild_team_reward_sub_ptr util_packet_retrieve::team_reward_sub_retrieve(const lib_network::packet* in_fields,
                                                                         int& io_index) const {
  const auto list = rows(in_fields, TEAM_REWARD_SUB_WIDTH, io_index);
  if (list.empty()) return nullptr;
  return std::make_shared<guild_team_reward_sub_data>(int_of(list.front(), 0), reward_of(list.front(), 1));
}

guild_new_team_ptr util_packet_retrieve::new_team_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto list = rows(in_fields, NEW_TEAM_WIDTH, io_index);
  if (list.empty()) return nullptr;
  return std::make_shared<guild_new_team_data>(int_of(list.front(), 0), int_of(list.front(), 1));
}

std::vector<guild_board_data> util_packet_retrieve::board_retrieve(const lib_network::packet* in_fields,
                                                                   int& io_index) const {
  std::vector<guild_board_data> out;
  // Unlike the season result methods, this keeps every row, in the order sent. The temporary list
  // lives until the loop ends, so the row references stay valid.
  for (const row& r : rows(in_fields, BOARD_WIDTH, io_index))
    out.emplace_back(text_of(r, 0), text_of(r, 1), text_of(r, 2), text_of(r, 3));
  return out;
}

}  // namespace ns_guild
