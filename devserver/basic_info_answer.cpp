#include "devserver/basic_info_answer.h"

#include <optional>

namespace devserver {
namespace {

// The answer's lists as texts, each with its closing "end" ("a|b|end",
// "end"), after the two leading fields; nothing when the answer is not a
// success of exactly that many lists.
std::optional<std::array<std::string_view, BASIC_INFO_LIST_COUNT>> list_texts(std::string_view in_answer) {
  if (!in_answer.starts_with("0|1|")) return std::nullopt;
  std::array<std::string_view, BASIC_INFO_LIST_COUNT> out;
  size_t list = 0, list_start = 4, at = 4;
  while (at <= in_answer.size()) {
    const size_t bar = std::min(in_answer.find('|', at), in_answer.size());
    if (in_answer.substr(at, bar - at) == "end") {
      if (list == BASIC_INFO_LIST_COUNT) return std::nullopt;
      out[list++] = in_answer.substr(list_start, bar - list_start);
      list_start = bar + 1;
    }
    at = bar + 1;
  }
  if (list != BASIC_INFO_LIST_COUNT || list_start <= in_answer.size()) return std::nullopt;
  return out;
}

// Keeps the fixture's lists the database does not own; false, keeping
// nothing, for an answer that is not a success of the 41 lists.
bool take_fixture_lists(const std::string& in_fixture, player_db::list_cache& in_cache) {
  const std::optional<std::array<std::string_view, BASIC_INFO_LIST_COUNT>> fixture = list_texts(in_fixture);
  if (!fixture) return false;
  for (size_t at = 0; at < BASIC_INFO_LIST_COUNT; ++at)
    if (!in_cache.table_counts[at]) in_cache.texts[at] = (*fixture)[at];
  return true;
}

// The cache's places for the 41 lists, none selected yet.
void make_places(player_db::list_cache& in_cache, sqlite_db& in_db) {
  in_cache.texts.assign(BASIC_INFO_LIST_COUNT, std::string());
  in_cache.table_writes.assign(BASIC_INFO_LIST_COUNT, UINT64_MAX);
  in_cache.table_counts.assign(BASIC_INFO_LIST_COUNT, nullptr);
  for (const basic_info_list& list : BASIC_INFO_OWNED)
    in_cache.table_counts[list.position] = &in_db.write_count(list.list->table);
  in_cache.table_counts[BASIC_INFO_MAIL_COUNT] = &in_db.write_count("mail");
}

}  // namespace

std::string mail_count_rows(player_db& in_db) {
  return std::to_string(in_db.row_count("mail")) + "|end";
}

std::string basic_info_answer(const std::function<std::string()>& in_fixture, player_db& in_db) {
  player_db::list_cache& cache = in_db.basic_info_cache();
  sqlite_db& db = in_db.db();
  if (cache.texts.empty()) make_places(cache, db);
  const uint64_t others_version = in_db.others_version();
  // The second is read before any select: a select that runs into the next
  // second is selected again by the next download.
  const int64_t second = now_seconds();
  const bool new_second = cache.second != second;
  if (!new_second && cache.others_version == others_version && cache.writes == db.write_count())
    return cache.answer;
  if (new_second) {
    std::string fixture = in_fixture();
    if (!take_fixture_lists(fixture, cache)) return fixture;
  }
  if (cache.others_version != others_version) cache.table_writes.assign(BASIC_INFO_LIST_COUNT, UINT64_MAX);
  const sqlite_read read(db);
  // Selects the list at `in_at` again when its table was written since (or it runs with the clock).
  const auto refresh = [&cache](size_t in_at, bool in_clocked, const auto& in_select) {
    const uint64_t writes = *cache.table_counts[in_at];
    if (cache.table_writes[in_at] == writes && !in_clocked) return;
    cache.texts[in_at] = in_select();
    cache.table_writes[in_at] = writes;
  };
  for (const basic_info_list& list : BASIC_INFO_OWNED)
    refresh(list.position, new_second && !list.list->selected.empty(), [&] { return in_db.rows(*list.list); });
  refresh(BASIC_INFO_MAIL_COUNT, false, [&] { return mail_count_rows(in_db); });
  std::string out = "0|1";
  out.reserve(cache.answer.size() + 256);
  for (const std::string& text : cache.texts) {
    out += '|';
    out += text;
  }
  cache.others_version = others_version;
  cache.writes = db.write_count();
  cache.second = second;
  cache.answer = out;
  return out;
}

}  // namespace devserver
