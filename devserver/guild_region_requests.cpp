// The guild regions the player holds and what they gather: a region gathers
// one period of its reward each 30 minutes, at most 24 (its full reward in
// 12 hours); a take pays what the server counts from its own region table
// and starts the gathering again. The region lists are the fixtures', with
// the gathering of the player's own regions answered from the database.
#include <algorithm>
#include <cmath>

#include "devserver/answer_lists.h"
#include "devserver/answer_writer.h"
#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t PERIOD_SEC = 1800;
constexpr int64_t PERIODS_MAX = 24;
constexpr int64_t FULL_SEC = PERIOD_SEC * PERIODS_MAX;
// A region row of the lists: stage, owner uid, team, database index, nickname, seconds to a full reward.
constexpr size_t REGION_WIDTH = 6;
constexpr size_t REGION_OWNER = 1, REGION_COOLTIME = 5;

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

// The server's region reward of a stage ("0|1|stage|type|index|value...|end"); none without one.
std::optional<goods_row> region_reward(const player_db& in_db, int64_t in_stage) {
  const answer_lists table = split_answer(load_fixture(in_db.fixtures_dir(), "guild_region_rows").value_or(""), 2);
  if (table.lists.empty()) return std::nullopt;
  for (const std::vector<std::string>& row : rows_of(table.lists[0], 4)) {
    const std::optional<std::vector<int64_t>> numbers = row_numbers(row, 4);
    if (numbers && (*numbers)[0] == in_stage) return goods_row{(*numbers)[1], (*numbers)[2], (*numbers)[3]};
  }
  return std::nullopt;
}

// The periods gathered of a held region since `in_from`, 0 to 24.
int64_t periods_since(int64_t in_from) { return std::clamp((now_seconds() - in_from) / PERIOD_SEC, int64_t{0}, PERIODS_MAX); }

// The full reward over 24 in single precision, times the periods, rounded half to even.
int64_t gathered_value(int64_t in_full, int64_t in_periods) {
  const float value = static_cast<float>(in_full) / 24.0f * static_cast<float>(in_periods);
  return std::clamp(static_cast<int64_t>(std::nearbyint(value)), int64_t{0}, in_full);
}

std::optional<int64_t> gathering_from(player_db& in_db, int64_t in_stage) {
  return in_db.value_of("guild_region", "gathered_from", "stage", in_stage);
}

// "reward_list" rows "stage|periods|type|index|value": each stage a region
// the player holds with a period gathered; the value paid is the server's.
std::string stage_reward_take(request_context& in_context) {
  form_reader& form = in_context.form;
  form.number("grade", 0, MAX_INDEX);
  const std::string text = form.text("reward_list");
  if (!form.ok()) return {};
  const std::vector<std::vector<int64_t>> rows = read_number_rows(in_context, "reward_list", text, 5);
  std::vector<int64_t> taken;
  for (const std::vector<int64_t>& row : rows) {
    const int64_t stage = row[0];
    const std::optional<int64_t> from = gathering_from(in_context.db, stage);
    const std::optional<goods_row> full = region_reward(in_context.db, stage);
    if (!from || !full) form.refuse("guild region " + text_of(stage) + " not held");
    else if (std::find(taken.begin(), taken.end(), stage) != taken.end()) form.refuse("guild region " + text_of(stage) + " named twice");
    else if (periods_since(*from) < 1) form.refuse("guild region " + text_of(stage) + " has gathered nothing yet");
    if (!form.ok()) return {};
    taken.push_back(stage);
    const int64_t value = gathered_value(full->value, periods_since(*from));
    if (value > 0 && is_counted_reward(full->type)) add_goods(in_context, full->type, full->index, value);
    in_context.db.db().prepare("UPDATE guild_region SET gathered_from = ? WHERE stage = ?").bind(now_seconds(), stage).run();
  }
  return "0|1";
}

// The fixture's answer with the seconds to a full reward of each region the
// player holds (the database's regions) counted from the database; `in_head`
// fields come before the rows.
std::string with_own_gathering(request_context& in_context, size_t in_head) {
  answer_lists answer = split_answer(in_context.fixture(), in_head);
  if (answer.lists.empty()) return in_context.fixture();
  std::string out;
  for (const std::string& field : answer.head) out += field + "|";
  for (std::vector<std::string>& row : rows_of(answer.lists[0], REGION_WIDTH)) {
    const std::optional<int64_t> stage = parse_number(row[0]);
    const std::optional<int64_t> from = stage ? gathering_from(in_context.db, *stage) : std::nullopt;
    if (from)
      row[REGION_COOLTIME] = text_of(std::max(int64_t{0}, FULL_SEC - (now_seconds() - *from)));
    for (const std::string& field : row) out += field + "|";
  }
  out += "end";
  for (const std::string& field : answer.tail) out += "|" + field;
  return out;
}

std::string stage_get(request_context& in_context) { return with_own_gathering(in_context, 2); }
std::string stage_each_get(request_context& in_context) { return with_own_gathering(in_context, 3); }

}  // namespace

void seed_guild_regions(player_db& io_db) {
  // The regions the list fixture names as the player's ("{uid}"), gathering since their seconds left say.
  const answer_lists answer = split_answer(io_db.seed_fixture("guild_stage_get2_req"), 2);
  if (answer.lists.empty()) return;
  for (const std::vector<std::string>& row : rows_of(answer.lists[0], REGION_WIDTH)) {
    const std::optional<int64_t> left = parse_number(row[REGION_COOLTIME]);
    if (row[REGION_OWNER] != "{uid}" || !left) continue;
    io_db.put(lists::GUILD_REGIONS, {row[0], text_of(now_seconds() - (FULL_SEC - *left))});
  }
}

const std::vector<db_request>& guild_region_db_requests() {
  static const std::vector<db_request> table = {
      {"guild_stage_reward_take2_req", &stage_reward_take, true},
      {"guild_stage_get2_req", &stage_get, false},
      {"guild_stage_each_get2_req", &stage_each_get, false},
  };
  return table;
}

}  // namespace devserver
