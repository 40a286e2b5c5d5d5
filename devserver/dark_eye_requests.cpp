// The dark eye requests of the player database: the player's level on each
// stage and the period's state, whose first reported stage is the only one
// played until the reset, which keeps the best clear seconds and pays its
// reward once.
#include "devserver/answer_lists.h"
#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t FIRST_STAGE = 22, LAST_STAGE = 25;  // the scenes of the four stages
constexpr int64_t TIER_0_SEC = 40;                    // a best time this fast raises the level at the take

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

struct period_state {
  int64_t play_scene, best_sec, taken, period_ends_at, resets_at, period_sec, reset_sec;
};

// The period as of `in_now`: past its reset, a new period with nothing
// played, written back; nothing for a player without one.
std::optional<period_state> current_period(player_db& in_db, int64_t in_now) {
  sqlite_statement& select = in_db.db().prepare(
      "SELECT play_scene, best_sec, taken, period_ends_at, resets_at, period_sec, reset_sec FROM dark_eye_period");
  if (!select.step()) return std::nullopt;
  period_state period{select.int_at(0), select.int_at(1), select.int_at(2), select.int_at(3),
                      select.int_at(4), select.int_at(5), select.int_at(6)};
  select.reset();
  if (in_now < period.resets_at || period.reset_sec < 1) return period;
  const int64_t reset_at = period.resets_at + (in_now - period.resets_at) / period.reset_sec * period.reset_sec;
  period = {-1, -1, 0, reset_at + period.period_sec, reset_at + period.reset_sec, period.period_sec, period.reset_sec};
  in_db.db()
      .prepare("UPDATE dark_eye_period SET play_scene = -1, best_sec = -1, taken = 0, period_ends_at = ?, resets_at = ?")
      .bind(period.period_ends_at, period.resets_at)
      .run();
  return period;
}

// The period of a request that changes it: refused when the player has none or took its reward.
std::optional<period_state> open_period(request_context& in_context, int64_t in_now) {
  std::optional<period_state> period = current_period(in_context.db, in_now);
  if (!period) in_context.form.refuse("no dark eye period");
  else if (period->taken) in_context.form.refuse("dark eye reward taken already");
  return in_context.form.ok() ? period : std::nullopt;
}

void require_play_stage(form_reader& in_form, const period_state& in_period, int64_t in_scene) {
  if (in_period.play_scene >= 0 && in_period.play_scene != in_scene)
    in_form.refuse("dark eye " + text_of(in_scene) + " is not the period's stage " + text_of(in_period.play_scene));
}

std::string dark_eye_get(request_context& in_context) { return "0|1|" + in_context.db.rows(lists::DARK_EYE); }

// "0|1|play stage|best seconds|taken|seconds the period runs|seconds to the reset|end".
std::string dark_eye_info_get(request_context& in_context) {
  const int64_t now = now_seconds();
  const std::optional<period_state> period = current_period(in_context.db, now);
  if (!period) return in_context.fixture();  // a player without the mode yet: the fixture's answer
  return "0|1|" + text_of(period->play_scene) + "|" + text_of(period->best_sec) + "|" + text_of(period->taken) + "|" +
         text_of(std::max<int64_t>(period->period_ends_at - now, 0)) + "|" + text_of(period->resets_at - now) +
         "|end";
}

// The first report fixes the period's stage; a clear faster than the best
// (or the first) is the new best. "0|1|stage|best seconds|end".
std::string dark_eye_result(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t scene = form.number("idx", FIRST_STAGE, LAST_STAGE);
  const int64_t seconds = form.number("clear_sec", -1, MAX_AMOUNT);  // -1 or 0: a failure
  if (!form.ok()) return {};
  const int64_t now = now_seconds();
  const std::optional<period_state> period = open_period(in_context, now);
  if (period && now >= period->period_ends_at) form.refuse("dark eye period over");
  if (period) require_play_stage(form, *period, scene);
  if (!form.ok()) return {};
  const bool faster = seconds >= 1 && (period->best_sec < 1 || seconds < period->best_sec);
  const int64_t best = faster ? seconds : period->best_sec;
  in_context.db.db().prepare("UPDATE dark_eye_period SET play_scene = ?, best_sec = ?").bind(scene, best).run();
  return "0|1|" + text_of(scene) + "|" + text_of(best) + "|end";
}

// The period's reward, once, for the stage played; the level stays, or
// rises by one after a best time of the fastest tier.
std::string dark_eye_reward_take(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t scene = form.number("idx", FIRST_STAGE, LAST_STAGE);
  const int64_t level = form.number("lv", 1, MAX_INDEX);
  const goods_row reward = read_goods(form, "reward_type", "reward_index", "reward_value", 1);
  if (!form.ok()) return {};
  const std::optional<period_state> period = open_period(in_context, now_seconds());
  if (period && period->play_scene < 0) form.refuse("no dark eye played this period");
  if (period) require_play_stage(form, *period, scene);
  if (!form.ok()) return {};
  const int64_t held = in_context.db.value_of("dark_eye", "lv", "scene", scene).value_or(1);
  const int64_t due = period->best_sec >= 1 && period->best_sec <= TIER_0_SEC ? held + 1 : held;
  if (level != due) {
    form.refuse("dark eye " + text_of(scene) + " level " + text_of(level) + ", due " + text_of(due));
    return {};
  }
  in_context.db.db().exec("UPDATE dark_eye_period SET taken = 1");
  in_context.db.put(lists::DARK_EYE, {text_of(scene), text_of(level)});
  if (is_counted_reward(reward.type)) add_goods(in_context, reward.type, reward.index, reward.value);
  return "0|1";
}

}  // namespace

void seed_dark_eye(player_db& io_db) {
  const answer_lists levels = split_answer(io_db.seed_fixture("dark_eye_get_req"), 2);
  if (!levels.lists.empty())
    for (const std::vector<std::string>& stage : rows_of(levels.lists.front(), 2)) io_db.put(lists::DARK_EYE, stage);
  // "0|1|play stage|best|taken|period seconds|reset seconds|end"
  const answer_lists info = split_answer(io_db.seed_fixture("dark_eye_info_get_req"), 2);
  if (info.lists.empty() || info.lists.front().size() != 5) return;
  const std::vector<std::string>& row = info.lists.front();
  const int64_t now = now_seconds();
  const int64_t period_sec = parse_number(row[3]).value_or(0), reset_sec = parse_number(row[4]).value_or(0);
  io_db.put(lists::DARK_EYE_PERIOD,
            {row[0], row[1], row[2], text_of(now + period_sec), text_of(now + reset_sec), text_of(period_sec),
             text_of(reset_sec)});
}

const std::vector<db_request>& dark_eye_db_requests() {
  static const std::vector<db_request> table = {
      {"dark_eye_get_req", &dark_eye_get, false},
      {"dark_eye_info_get_req", &dark_eye_info_get, true},
      {"dark_eye_result_req", &dark_eye_result, true},
      {"dark_eye_reward_take_req", &dark_eye_reward_take, true},
  };
  return table;
}

}  // namespace devserver
