// The leveled and daily mission requests of the player database: the
// counters the client reports, the rewards of reached levels and the day
// turn of the daily missions.
#include <optional>

#include "devserver/player_requests.h"

namespace devserver {
namespace {

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

// A reward "reward_type", "reward_index", "reward_value" of a take: the
// server grants it (the counted kinds to the goods).
void grant_reward(request_context& in_context) {
  const goods_row reward = read_goods(in_context.form, "reward_type", "reward_index", "reward_value", 1);
  if (in_context.form.ok() && is_counted_reward(reward.type))
    add_goods(in_context, reward.type, reward.index, reward.value);
}

// The take of a mission (leveled or daily, by its table) whose counter has
// reached the threshold; refused otherwise, or when `in_refusal` names a problem.
void require_reached(request_context& in_context, std::string_view in_table, int64_t in_mission,
                     int64_t in_threshold, std::string in_refusal) {
  const int64_t value = in_context.db.value_of(in_table, "value", "idx", in_mission).value_or(0);
  if (in_refusal.empty() && value < in_threshold)
    in_refusal = std::string(in_table) + " " + text_of(in_mission) + ": counts " + text_of(value) + ", needs " +
                 text_of(in_threshold);
  if (!in_refusal.empty()) in_context.form.refuse(std::move(in_refusal));
  grant_reward(in_context);
}

std::string mission_get(request_context& in_context) { return "0|1|" + in_context.db.rows(lists::MISSIONS); }

// A new mission starts at level 1; the value is added or set.
std::string mission_update(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t mission = form.number("idx", 0, MAX_INDEX);
  const int64_t value = form.number("value", 1, MAX_AMOUNT);
  const int64_t add = form.number("is_add", 0, 1);
  if (!form.ok()) return {};
  in_context.db.db()
      .prepare(
          "INSERT INTO mission(idx, level, value) VALUES(?, 1, ?) ON CONFLICT(idx) DO UPDATE SET "
          "value = min(?, CASE WHEN ? THEN value + excluded.value ELSE excluded.value END)")
      .bind(mission, value, MAX_AMOUNT, add)
      .run();
  return "0|1";
}

// The take of the mission's current level, once its counter reached the
// level's threshold: the level rises and the reward is granted.
std::string mission_take(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t mission = form.number("idx", 0, MAX_INDEX);
  const int64_t level = form.number("level", 1, MAX_INDEX);
  const int64_t threshold = form.number("complete_value", 0, MAX_AMOUNT);
  if (!form.ok()) return {};
  const bool at_level = in_context.db.value_of("mission", "level", "idx", mission) == level;
  require_reached(in_context, "mission", mission, threshold,
                  at_level ? "" : "mission " + text_of(mission) + " not at level " + text_of(level));
  if (!form.ok()) return {};
  in_context.db.db().prepare("UPDATE mission SET level = level + 1 WHERE idx = ?").bind(mission).run();
  return "0|1|" + text_of(mission) + "|" + text_of(level);
}

std::string daily_get(request_context& in_context) { return "0|1|" + in_context.db.rows(lists::DAILY_MISSIONS); }

std::string daily_update(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t mission = form.number("idx", 0, MAX_INDEX);
  const int64_t value = form.number("value", 1, MAX_AMOUNT);
  if (!form.ok()) return {};
  in_context.db.db()
      .prepare(
          "INSERT INTO mission_daily(idx, value, taken) VALUES(?, ?, 0) "
          "ON CONFLICT(idx) DO UPDATE SET value = min(?, value + excluded.value)")
      .bind(mission, value, MAX_AMOUNT)
      .run();
  return "0|1";
}

// Once a day, when the day's counter reached the threshold.
std::string daily_take(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t mission = form.number("idx", 0, MAX_INDEX);
  const int64_t threshold = form.number("complete_value", 0, MAX_AMOUNT);
  if (!form.ok()) return {};
  const bool taken = in_context.db.value_of("mission_daily", "taken", "idx", mission) == 1;
  require_reached(in_context, "mission_daily", mission, threshold,
                  taken ? "daily mission " + text_of(mission) + " taken already" : "");
  if (!form.ok()) return {};
  in_context.db.db().prepare("UPDATE mission_daily SET taken = 1 WHERE idx = ?").bind(mission).run();
  return "0|1|" + text_of(mission);
}

// "0|turned|seconds": the first refresh of a new UTC day empties the daily
// missions (flag 1); the seconds to the next UTC midnight.
std::string daily_refresh(request_context& in_context) {
  player_db& db = in_context.db;
  const bool turned = parse_number(db.meta("mission_day")).value_or(0) < utc_day();
  if (turned) {
    db.db().exec("DELETE FROM mission_daily");
    db.set_meta("mission_day", text_of(utc_day()));
  }
  return std::string(turned ? "0|1|" : "0|0|") + text_of(seconds_to_next_utc_day());
}

}  // namespace

const std::vector<db_request>& mission_db_requests() {
  static const std::vector<db_request> table = {
      {"mission_get_req", &mission_get, false},
      {"mission_update_req", &mission_update, true},
      {"mission_take_req", &mission_take, true},
      {"mission_daily_get_req", &daily_get, false},
      {"mission_daily_update_req", &daily_update, true},
      {"mission_daily_take_req", &daily_take, true},
      {"mission_daily_refresh_req", &daily_refresh, true},
  };
  return table;
}

}  // namespace devserver
