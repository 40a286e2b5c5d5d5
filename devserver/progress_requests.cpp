// The goods, stage, mail, settings, attendance, tutorial, story and guild team
// requests of the player database.
#include <array>

#include "devserver/basic_info_answer.h"
#include "devserver/player_requests.h"

namespace devserver {
namespace {

// "0|1|amount|type|index": the add and subtract answers.
std::string goods_changed(request_context& in_context, const goods_row& in_goods) {
  // Reads the amount back from the table, so after a change the answer carries the new total and
  // not the amount moved.
  return "0|1|" + std::to_string(goods_amount(in_context.db, in_goods.type, in_goods.index)) + "|" +
         std::to_string(in_goods.type) + "|" + std::to_string(in_goods.index);
}

std::string basic_info_get(request_context& in_context) {
  in_context.form.text("uid");
  return basic_info_answer(in_context.fixture, in_context.db);
}

std::string goods_get(request_context& in_context) { return "0|1|-1|" + in_context.db.rows(lists::GOODS); }

std::string goods_each_get(request_context& in_context) {
  const int64_t type = in_context.form.number("type", 0, REWARD_TYPE_MAX);
  const int64_t index = in_context.form.number("index", -1, MAX_INDEX);
  // A negative index switches the index filter off, which is why it is bound twice: type 2 with
  // index -1 gives every row of type 2, with index 5 only that one.
  return "0|1|0|" + in_context.db.rows(lists::GOODS, "type = ? AND (? < 0 OR idx = ?)", type, index, index);
}

std::string goods_add(request_context& in_context) {
  // The minimum of 1 keeps a negative value from turning the add into a take.
  const goods_row goods = read_goods(in_context.form, "type", "idx", "value", 1);
  if (in_context.form.ok()) add_goods(in_context, goods.type, goods.index, goods.value);
  return goods_changed(in_context, goods);
}

std::string goods_sub(request_context& in_context) {
  const goods_row goods = read_goods(in_context.form, "type", "idx", "value", 1);
  // The value arrives positive here as well; take_goods checks the balance and does the negating.
  if (in_context.form.ok()) take_goods(in_context, goods.type, goods.index, goods.value);
  return goods_changed(in_context, goods);
}

std::string stage_get(request_context& in_context) {
  return "0|1|" + in_context.db.rows(lists::STAGES) + "|" + in_context.db.rows(lists::STAGE_REWARDS);
}

// The stage's progress: its level only rises, the last clear time stands.
std::string stage_clear(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t stage = form.number("idx", 0, MAX_INDEX);
  const int64_t level = form.number("lv", 1, MAX_INDEX);
  const int64_t reward_level = form.number("lv_reward", -1, MAX_INDEX);
  const goods_row gold = read_goods(form, "goods_type", "goods_index", "goods_value", 0);
  const int64_t clear_time = form.number("clear_time", -1, MAX_AMOUNT);  // -1: not timed
  if (!form.ok()) return {};
  add_battle_exp(in_context);
  // Checked a second time because add_battle_exp refuses through the same form, for instance a
  // hero that is not held.
  if (!form.ok()) return {};
  // Clearing a stage held at level 5 again at level 3 keeps 5, while the reward level and the
  // clear time take the new values, -1 included.
  in_context.db.db()
      .prepare(
          "INSERT INTO stage(idx, lv, lv_reward, clear_time) VALUES(?, ?, ?, ?) ON CONFLICT(idx) DO UPDATE SET "
          "lv = max(lv, excluded.lv), lv_reward = excluded.lv_reward, clear_time = excluded.clear_time")
      .bind(stage, level, reward_level, clear_time)
      .run();
  // A gold value of 0 is a valid clear without gold, and skipping it avoids a goods row of 0.
  if (gold.value > 0) add_goods(in_context, gold.type, gold.index, gold.value);
  return "0|1";
}

std::string stage_fail(request_context& in_context) {
  // Read for its range check only: a failed stage gets no stage row.
  in_context.form.number("idx", 0, MAX_INDEX);
  const goods_row gold = read_goods(in_context.form, "goods_type", "goods_index", "goods_value", -1);  // -1: none
  if (in_context.form.ok()) add_battle_exp(in_context);
  // Each step looks at the form first, so nothing is added after a refusal. The success text
  // returned below is then replaced by the failure form in run.
  if (in_context.form.ok() && gold.value > 0) add_goods(in_context, gold.type, gold.index, gold.value);
  return "0|1";
}

// A stage counts as played once it has a row, which stage_clear inserts and stage_fail does not.
bool has_stage(player_db& in_db, int64_t in_stage) {
  sqlite_statement& select = in_db.db().prepare("SELECT 1 FROM stage WHERE idx = ?");
  select.bind(in_stage);
  return select.step();
}

// Records the taken reward; the reward itself comes through the take's own
// goods request.
std::string stage_reward_receive(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t stage = form.number("idx", 0, MAX_INDEX);
  const int64_t list_index = form.number("list_idx", 0, MAX_INDEX);
  // The stage level and the reward are read for their range checks only; neither is stored or
  // granted here.
  form.number("stage_lv", 1, MAX_INDEX);
  read_goods(form, "reward_type", "reward_idx", "reward_value", 1);
  const int64_t received = form.number("is_received", 0, 1);
  // The stage is looked up only when the fields were sound, so an earlier problem is not followed
  // by a second one about a stage number that was never valid.
  if (form.ok() && !has_stage(in_context.db, stage)) form.refuse("stage " + std::to_string(stage) + " not played");
  if (!form.ok()) return {};
  in_context.db.put(lists::STAGE_REWARDS, {std::to_string(stage), std::to_string(list_index)});
  // With is_received 1 the stage's reward level becomes -1, and stays so until the next
  // stage_clear writes it again. With 0 only the list entry is recorded.
  if (received) in_context.db.db().prepare("UPDATE stage SET lv_reward = -1 WHERE idx = ?").bind(stage).run();
  return "0|1";
}

// The catch-up's rewards ("type|index|value,..." or "-" for none) go to the
// mailbox, once: the client refreshes its mail count for them.
std::string stage_reward11_receive(request_context& in_context) {
  form_reader& form = in_context.form;
  const std::string list = form.text("reward_list");
  // The width of 3 is what makes the three indexes used on each reward below valid.
  const std::vector<std::vector<int64_t>> rewards =
      list == "-" ? std::vector<std::vector<int64_t>>{} : read_number_rows(in_context, "reward_list", list, 3);
  // Must come before the mailing, as the mark set at the end is what makes a second request fail.
  if (form.ok() && in_context.db.value_of("catch_up", "received", "received", 1))
    form.refuse("catch-up received already");
  if (!form.ok()) return {};
  // Each letter takes the next free number in list order: if the highest held is 4, two rewards
  // become letters 5 and 6.
  for (const std::vector<int64_t>& reward : rewards) mail_reward(in_context.db, {reward[0], reward[1], reward[2]});
  // Leaves exactly one row. It is written for "-" too, so an empty catch-up also counts as
  // received.
  in_context.db.db().exec("DELETE FROM catch_up; INSERT INTO catch_up(received) VALUES(1)");
  return "0|1";
}

std::string mail_get(request_context& in_context) { return "0|1|" + in_context.db.rows(lists::MAIL); }

std::string mail_count_get(request_context& in_context) { return "0|1|" + mail_count_rows(in_context.db); }

// Every letter of the list must be held; their counted rewards go to the goods.
std::string mail_take(request_context& in_context) {
  const std::vector<int64_t> letters = in_context.form.numbers("msg_list", 0, MAX_AMOUNT);
  // Each letter is deleted as it is taken, so a number listed twice is not found the second time.
  // That refuses the request, and the letters and goods handled before it are restored with the
  // transaction.
  for (int64_t letter : letters) {
    sqlite_statement& select =
        in_context.db.db().prepare("SELECT reward_type, reward_idx, reward_value FROM mail WHERE no = ?");
    select.bind(letter);
    if (!select.step()) {
      in_context.form.refuse("letter " + std::to_string(letter) + " not held");
      return {};
    }
    // A reward of an uncounted type adds no goods, yet its letter is deleted all the same.
    if (is_counted_reward(select.int_at(0)))
      add_goods(in_context, select.int_at(0), select.int_at(1), select.int_at(2));
    // Comes last because the reward is read from the letter's own row.
    in_context.db.db().prepare("DELETE FROM mail WHERE no = ?").bind(letter).run();
  }
  return "0|1";
}

// One settings write: the request, its value field, the settings column and
// the value's range.
struct setting_write {
  // Several rows may share a request, one for each column it sets; write_settings gathers them by
  // name.
  std::string_view request, field, column;
  int64_t min, max;
};

// Rows of the same request must stand next to each other, since the request table below drops a
// repeated name only when it follows directly.
constexpr std::array<setting_write, 13> SETTING_WRITES = {{
    {"stage_current_set_req", "value", "last_stage", 0, MAX_INDEX},
    {"guild_stage_current_set_req", "value", "last_guild_stage", 0, MAX_INDEX},
    {"skill_control_set_req", "value", "skill_auto", 0, 1},
    {"joker_control_set_req", "value", "joker_auto", 0, 1},
    {"camera_control_set_req", "value", "camera_auto", 0, 1},
    {"review_set_req", "value", "review_shown", 0, 1},
    {"effect_set_req", "value", "effect_on", 0, 1},
    {"speed_set_req", "value", "speed", 0, 1000},
    {"map_filter_set_req", "value", "map_filter", 0, 100},
    {"zoom_set_req", "value", "zoom", 0, 1000},
    {"sound_set_req", "bgm", "bgm", 0, 100},
    {"sound_set_req", "fx", "fx", 0, 100},
    {"lang_set_req", "lang", "lang", 0, 100},
}};

// Applies every write of the request (the sound request sets two columns).
std::string write_settings(request_context& in_context) {
  // All values are read before the first update, so a bad "fx" stops the "bgm" write too.
  std::vector<std::pair<std::string_view, int64_t>> values;
  for (const setting_write& write : SETTING_WRITES)
    if (write.request == in_context.name)
      values.emplace_back(write.column, in_context.form.number(write.field, write.min, write.max));
  if (!in_context.form.ok()) return {};
  // The column name is joined into the SQL because a column cannot be bound; it comes from the
  // constant table above, and only the value comes from the request. The update has no condition
  // and inserts nothing, so it needs a settings row to be there already.
  for (const auto& [column, value] : values)
    in_context.db.db().prepare("UPDATE settings SET " + std::string(column) + " = ?").bind(value).run();
  return "0|1";
}

constexpr int64_t LAST_GUILD_TEAM = 2;

// Joining one of the three guild teams, once: grade 0 and the join reward.
std::string guild_register(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t team = form.number("guild", 0, LAST_GUILD_TEAM);
  const goods_row reward = read_goods(form, "reward_type", "reward_index", "reward_value", 0);
  if (!form.ok()) return {};
  // Only a team of 0 or more counts as joined; a row with a negative team does not block joining.
  sqlite_statement& joined = in_context.db.db().prepare("SELECT team FROM guild_team WHERE team >= 0");
  if (joined.step()) {
    form.refuse("guild team " + joined.text_at(0) + " joined already");
    return {};
  }
  // A reward of 0 or of an uncounted type is passed over, and the joining goes on without it.
  if (reward.value > 0 && is_counted_reward(reward.type)) add_goods(in_context, reward.type, reward.index, reward.value);
  // Clears a row that names no team, so that the new one stands alone.
  in_context.db.db().exec("DELETE FROM guild_team");
  in_context.db.put(lists::GUILD_TEAM, {std::to_string(team), "0"});
  return "0|1|" + std::to_string(team) + "|0";
}

// A set of indexes the player records one by one and fetches whole: the
// finished tutorials, the seen story comics and story notes.
struct kept_set {
  // Both request names lead to the same list, which lets one add handler and one get handler serve
  // all the sets.
  std::string_view add, get;
  const owned_list* list;
};

constexpr std::array<kept_set, 3> KEPT_SETS = {{
    {"tuto_add_req", "tuto_get_req", &lists::TUTORIALS},
    {"story_add_req", "story_get_req", &lists::STORIES},
    {"story_note_add_req", "story_note_get_req", &lists::STORY_NOTES},
}};

const kept_set& kept_set_of(std::string_view in_request) {
  for (const kept_set& set : KEPT_SETS)
    if (set.add == in_request || set.get == in_request) return set;
  // Not reached by the requests registered below, whose names all come from KEPT_SETS; a new
  // request using these handlers needs its row there, or it would work on the tutorials.
  return KEPT_SETS.front();
}

// An index recorded again changes nothing.
std::string set_add(request_context& in_context) {
  const int64_t index = in_context.form.number("idx", 0, MAX_INDEX);
  if (!in_context.form.ok()) return {};
  // The handler learns which set is meant from the request's name alone, as the form carries just
  // the index.
  const kept_set& set = kept_set_of(in_context.name);
  in_context.db.db()
      .prepare("INSERT OR IGNORE INTO " + std::string(set.list->table) + "(idx) VALUES(?)")
      .bind(index)
      .run();
  return "0|1";
}

std::string set_get(request_context& in_context) {
  return "0|1|" + in_context.db.rows(*kept_set_of(in_context.name).list);
}

// The day's row "type|index|value"; nothing when the day has none.
std::optional<std::string> attendance_reward(player_db& in_db, int64_t in_day) {
  sqlite_statement& select =
      in_db.db().prepare("SELECT reward_type, reward_idx, reward_value FROM attendance WHERE day = ?");
  select.bind(in_day);
  // Callers use the missing row to tell that the calendar has ended or is empty.
  if (!select.step()) return std::nullopt;
  return select.text_at(0) + "|" + select.text_at(1) + "|" + select.text_at(2);
}

// The first refresh of a new day grants the next day's reward, by mail.
std::string attendance_refresh(request_context& in_context) {
  player_db& db = in_context.db;
  // A stored value that is not a number counts as 0, so a player without a record starts before
  // day 1.
  int64_t day = parse_number(db.meta("attendance_day")).value_or(0);
  // The mark must be strictly older than today: granted on day 20000, it allows the next grant
  // from day 20001.
  const bool new_day = parse_number(db.meta("attendance_granted_on")).value_or(0) < utc_day();
  const std::optional<std::string> next = attendance_reward(db, day + 1);
  // Past the last day there is no next row, so nothing is granted, the day stays where it is and
  // the grant mark is not moved.
  const bool grant = new_day && next;
  if (grant) {
    // Raised before the insert below, which copies the reward of the new day.
    ++day;
    db.set_meta("attendance_day", std::to_string(day));
    db.set_meta("attendance_granted_on", std::to_string(utc_day()));
    // The next letter number is a subquery because the outer select reads the attendance row.
    db.db()
        .prepare(
            "INSERT INTO mail(no, type, reward_type, reward_idx, reward_value) SELECT (SELECT coalesce(max(no), 0) + 1 "
            "FROM mail), 0, reward_type, reward_idx, reward_value FROM attendance WHERE day = ?")
        .bind(day)
        .run();
  }
  // Reads the row of the day as it now stands. From day 3 with a row for day 4, the first refresh
  // answers "0|1|4|..." and a second one on the same day "0|2|4|..." with the same reward.
  const std::optional<std::string> reward = attendance_reward(db, day);
  if (!reward) return in_context.fixture();  // a table without days: the fixture's answer
  return std::string(grant ? "0|1|" : "0|2|") + std::to_string(day) + "|" + *reward + "|" +
         std::to_string(seconds_to_next_utc_day());
}

}  // namespace

const std::vector<db_request>& progress_db_requests() {
  // Built once and then left alone: the joined table in player_requests.cpp keeps pointers to
  // these entries.
  static const std::vector<db_request> table = [] {
    // A handler marked false runs without a transaction, so one that writes must be marked true.
    // Entries that name no failure form answer "0|0" when refused.
    std::vector<db_request> out = {
        {"basic_info_get15_req", &basic_info_get, false},
        {"goods_get2_req", &goods_get, false},
        {"goods_each_get2_req", &goods_each_get, false},
        {"goods_add2_req", &goods_add, true},
        {"goods_sub_req", &goods_sub, true},
        {"stage_get3_req", &stage_get, false},
        {"stage_clear3_req", &stage_clear, true},
        {"stage_fail_req", &stage_fail, true},
        {"stage_reward_receive2_req", &stage_reward_receive, true},
        {"stage_reward11_receive_req", &stage_reward11_receive, true},
        {"message_box_get_req", &mail_get, false},
        {"message_box_count_get_req", &mail_count_get, false},
        {"message_box_take2_req", &mail_take, true},
        {"attendance_refresh2_req", &attendance_refresh, true, "0|0|-1|-1|-1|-1|-1"},
        {"guild_register2_req", &guild_register, true},
    };
    // The sound request has two settings rows but needs one entry; comparing with the last name
    // added is enough because the two are neighbours.
    for (const setting_write& write : SETTING_WRITES)
      if (out.back().name != write.request) out.push_back({write.request, &write_settings, true});
    for (const kept_set& set : KEPT_SETS) {
      out.push_back({set.add, &set_add, true});
      out.push_back({set.get, &set_get, false});
    }
    return out;
  }();
  return table;
}

}  // namespace devserver
