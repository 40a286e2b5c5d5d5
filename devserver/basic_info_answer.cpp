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

}  // namespace

std::string mail_count_rows(player_db& in_db) {
  return std::to_string(in_db.row_count("mail")) + "|end";
}

std::string basic_info_answer(std::string_view in_fixture, player_db& in_db) {
  const std::optional<std::array<std::string_view, BASIC_INFO_LIST_COUNT>> fixture = list_texts(in_fixture);
  if (!fixture) return std::string(in_fixture);
  player_db::list_cache& cache = in_db.basic_info_cache();
  const uint64_t version = in_db.version();
  // The second is read before any select: a select that runs into the next
  // second is selected again by the next download.
  const int64_t second = now_seconds();
  if (cache.version != version) {
    cache.texts.assign(BASIC_INFO_LIST_COUNT, std::string());
    for (const basic_info_list& list : BASIC_INFO_OWNED) cache.texts[list.position] = in_db.rows(*list.list);
    cache.texts[BASIC_INFO_MAIL_COUNT] = mail_count_rows(in_db);
    cache.version = version;
    cache.clocked_second = second;
  }
  if (cache.clocked_second != second) {
    for (const basic_info_list& list : BASIC_INFO_OWNED)
      if (!list.list->selected.empty()) cache.texts[list.position] = in_db.rows(*list.list);
    cache.clocked_second = second;
  }
  const std::vector<std::string>& owned = cache.texts;
  std::string out = "0|1";
  out.reserve(in_fixture.size() + 256);
  for (size_t at = 0; at < BASIC_INFO_LIST_COUNT; ++at) {
    out += '|';
    out += owned[at].empty() ? (*fixture)[at] : std::string_view(owned[at]);
  }
  return out;
}

}  // namespace devserver
