// The rewarded advertisement requests of the player database: the day's
// watch count and the cooldown after a watch, each watch paying by mail the
// reward the server's table names for its number in the day.
#include <algorithm>

#include "devserver/answer_lists.h"
#include "devserver/answer_writer.h"
#include "devserver/basic_info_answer.h"
#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t WATCH_COOLDOWN = 90;  // seconds between two watches
constexpr size_t REWARD_TABLE = 34;     // the basic-info list of the reward table

// The watches of today: a new UTC day starts from none.
int64_t watches_today(player_db& in_db) {
  if (parse_number(in_db.meta("ad_day")).value_or(0) < utc_day()) return 0;
  return parse_number(in_db.meta("ad_count")).value_or(0);
}

int64_t cooldown_left(player_db& in_db) {
  return std::max<int64_t>(0, parse_number(in_db.meta("ad_ready_at")).value_or(0) - now_seconds());
}

// The reward of the day's watch of that number, from the server's table
// (the returning player's download lists it for every player).
std::optional<goods_row> watch_reward(player_db& in_db, int64_t in_watch) {
  const answer_lists basic =
      split_answer(load_fixture(in_db.fixtures_dir(), "basic_info_get15_req").value_or(""), 2);
  if (basic.lists.size() != BASIC_INFO_LIST_COUNT) return std::nullopt;
  for (const std::vector<std::string>& row : rows_of(basic.lists[REWARD_TABLE], 4))
    if (const std::optional<std::vector<int64_t>> numbers = row_numbers(row, 4); numbers && (*numbers)[0] == in_watch)
      return goods_row{(*numbers)[1], (*numbers)[2], (*numbers)[3]};
  return std::nullopt;
}

// "0|1|watches|cooldown seconds|seconds to the next UTC day".
std::string ad_refresh(request_context& in_context) {
  return "0|1|" + std::to_string(watches_today(in_context.db)) + "|" + std::to_string(cooldown_left(in_context.db)) +
         "|" + std::to_string(seconds_to_next_utc_day());
}

// One watch more, once the cooldown has passed and while the table has a
// reward for it. Answers "0|1|watches|cooldown seconds".
std::string ad_watch(request_context& in_context) {
  player_db& db = in_context.db;
  const int64_t watch = watches_today(db) + 1;
  const std::optional<goods_row> reward = watch_reward(db, watch);
  if (const int64_t left = cooldown_left(db); left > 0)
    in_context.form.refuse("advertisement cooldown: " + std::to_string(left) + " s");
  else if (!reward) in_context.form.refuse("advertisement watches used up today");
  if (!in_context.form.ok()) return {};
  db.set_meta("ad_day", std::to_string(utc_day()));
  db.set_meta("ad_count", std::to_string(watch));
  db.set_meta("ad_ready_at", std::to_string(now_seconds() + WATCH_COOLDOWN));
  mail_reward(db, *reward);
  return "0|1|" + std::to_string(watch) + "|" + std::to_string(WATCH_COOLDOWN);
}

}  // namespace

const std::vector<db_request>& ad_db_requests() {
  static const std::vector<db_request> table = {
      {"ad_refresh_req", &ad_refresh, false},
      {"ad_watch3_req", &ad_watch, true},
  };
  return table;
}

}  // namespace devserver
