/*
 * Reads the dungeon sections of a server answer and hands their rows to the stores for progress,
 * free keys, cooltime and reset time. The readers share io_index, so they have to be called in the
 * order in which the sections stand in the answer. A section without rows leaves its store
 * untouched. The list builder works the other way and turns scene indices into text.
 */
#include "arena/dungeon/util_packet_retrieve.h"

#include <string>

#include "arena/dungeon/dungeon_connect_mgr.h"
#include "arena/dungeon/dungeon_cooltime_mgr.h"
#include "arena/dungeon/dungeon_enum.h"
#include "arena/dungeon/dungeon_info_mgr.h"
#include "arena/dungeon/dungeon_key_cooltime_mgr.h"
#include "arena/dungeon/dungeon_mgr.h"
#include "arena/modes/mode_scene.h"
#include "arena/pvp/entry_count_row.h"
#include "network/answer_rows.h"

namespace ns_dungeon {
using ns_network::answer_rows::int_at;
using ns_network::answer_rows::non_empty_rows;

bool util_packet_retrieve::dungeon_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = non_empty_rows(in_fields, DUNGEON_WIDTH, io_index);
  if (!rows) return false;
  dungeon_info_mgr& progress = dungeon_info_mgr::instance();
  for (const auto& row : *rows) progress.load_from_server(int_at(row, 0), int_at(row, 1), int_at(row, 2), int_at(row, 3));
  return true;
}

bool util_packet_retrieve::free_key_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = non_empty_rows(in_fields, FREE_KEY_WIDTH, io_index);
  if (!rows) return false;
  // A scene without a progress entry is skipped. The refresh goes out after the loop, so listeners
  // find all the new key counts in place.
  for (const auto& row : *rows)
    if (dungeon_info* info = dungeon_info_mgr::instance().get_item(int_at(row, 0))) info->set_free_key(int_at(row, 1));
  dungeon_mgr::instance().dispatch_key_refresh();
  return true;
}

bool util_packet_retrieve::cooltime_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = non_empty_rows(in_fields, COOLTIME_WIDTH, io_index);
  if (!rows) return false;
  // front() is valid here because an empty section has already returned false.
  const auto& row = rows->front();
  // Turns the passed seconds into the remaining seconds that the store takes.
  const auto held = ns_pvp::entry_count_row::held(dungeon_connect_mgr::TAG, int_at(row, 0), int_at(row, 1),
                                                  int_at(row, 2), dungeon_enum::COOLTIME());
  dungeon_cooltime_mgr::instance().set_info(held.count, held.max_count, held.remain_sec);
  return true;
}

bool util_packet_retrieve::reset_time_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const auto rows = non_empty_rows(in_fields, RESET_TIME_WIDTH, io_index);
  if (!rows) return false;
  dungeon_key_cooltime_mgr& reset = dungeon_key_cooltime_mgr::instance();
  // The time is set first, so that the timer check works with the new value.
  reset.set_remain_sec_reset(int_at(rows->front(), 0));
  reset.check_start_timer();
  return true;
}

std::string util_packet_str::make_str_dungeon_list() const {
  const int32_t running = ns_modes::running_dungeon();
  if (running != -1) return std::to_string(running);
  std::string out;
  const dungeon_mgr& dungeons = dungeon_mgr::instance();
  for (int32_t scene : dungeons.get_index_list()) {
    if (!dungeons.check_clear_prev_stage(scene, false)) continue;
    // The comma goes in only before a later entry, so a skipped scene leaves no gap.
    if (!out.empty()) out += ",";
    out += std::to_string(scene);
  }
  return out;
}

}  // namespace ns_dungeon
