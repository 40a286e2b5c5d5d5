// The infinity tower requests of the player database: the current and best
// floors, a clear one floor up (two after a stage pass), a return down for
// soul stones, free once the cooldown is over and paid in star stones
// before, and the ranking with the player's own record. The other players'
// rows are the fixtures'.
#include <algorithm>

#include "devserver/answer_lists.h"
#include "devserver/answer_writer.h"
#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t TOP_FLOOR = 1000;
constexpr int64_t RETURN_FROM = 11;               // the lowest floor a return starts from
constexpr int64_t RETURN_COOLDOWN_SEC = 6 * 3600;  // until the next free return
constexpr int64_t LAST_SEND_TYPE = 2;             // the entry check's return, start and clear
constexpr size_t PARTY_SLOTS = 7;

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

struct tower_state {
  int64_t current, best, returns, return_ready_at;
};

std::optional<tower_state> tower_of(player_db& in_db) {
  sqlite_statement& select = in_db.db().prepare("SELECT current, best, returns, return_ready_at FROM tower");
  if (!select.step()) return std::nullopt;
  return tower_state{select.int_at(0), select.int_at(1), select.int_at(2), select.int_at(3)};
}

// The tower of a request that changes it: refused for a player without one.
std::optional<tower_state> require_tower(request_context& in_context) {
  std::optional<tower_state> tower = tower_of(in_context.db);
  if (!tower) in_context.form.refuse("no tower floor");
  return tower;
}

// The entry check changes nothing: its type in range, the fixture's answer.
std::string tower_enable(request_context& in_context) {
  in_context.form.number("type", 0, LAST_SEND_TYPE);
  return in_context.form.ok() ? in_context.fixture() : std::string();
}

// "0|1|current floor|best floor|returns|seconds to the next free return".
std::string tower_get(request_context& in_context) {
  const std::optional<tower_state> tower = tower_of(in_context.db);
  if (!tower) return in_context.fixture();  // a player without the tower yet: the fixture's answer
  return "0|1|" + text_of(tower->current) + "|" + text_of(tower->best) + "|" + text_of(tower->returns) + "|" +
         text_of(std::max<int64_t>(tower->return_ready_at - now_seconds(), 0));
}

// "0|1|new current floor": one floor up, or two after a stage pass.
std::string tower_clear(request_context& in_context) {
  const int64_t floor = in_context.form.number("lv", 2, TOP_FLOOR + 2);
  if (!in_context.form.ok()) return {};
  const std::optional<tower_state> tower = require_tower(in_context);
  if (tower && floor != tower->current + 1 && floor != tower->current + 2)
    in_context.form.refuse("tower floor " + text_of(floor) + " cleared from floor " + text_of(tower->current));
  if (!in_context.form.ok()) return {};
  add_battle_exp(in_context);
  if (!in_context.form.ok()) return {};
  const int64_t reached = std::min(floor, TOP_FLOOR);
  in_context.db.db().prepare("UPDATE tower SET current = ?").bind(reached).run();
  return "0|1|" + text_of(reached);
}

// A return to a lower floor for its soul stones; the floor left is the new
// best with the party that climbed it. "0|1|new current floor".
std::string tower_return(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t floor = form.number("lv", RETURN_FROM, TOP_FLOOR);
  const int64_t new_floor = form.number("new_lv", 1, TOP_FLOOR - 1);
  const goods_row reward = read_goods(form, "goods_type", "goods_index", "goods_value", 1);
  const goods_row paid = {form.number("direct_type", -1, REWARD_TYPE_MAX), form.number("direct_index", -1, MAX_INDEX),
                          form.number("direct_value", 0, MAX_AMOUNT)};
  form.number("is_best", 0, 1);
  std::string party;
  for (size_t slot = 1; slot <= PARTY_SLOTS; ++slot) {
    if (slot > 1) party += '|';
    party += text_of(form.number("slot" + text_of(static_cast<int64_t>(slot)), -1, MAX_INDEX));
  }
  if (!form.ok()) return {};
  const std::optional<tower_state> tower = require_tower(in_context);
  const int64_t now = now_seconds();
  if (tower && floor != tower->current)
    form.refuse("tower return from floor " + text_of(floor) + ", the player is on " + text_of(tower->current));
  else if (new_floor >= floor) form.refuse("tower return up to floor " + text_of(new_floor));
  else if (tower && paid.value == 0 && now < tower->return_ready_at) form.refuse("tower return cooling down");
  if (form.ok() && paid.value > 0) take_goods(in_context, paid.type, paid.index, paid.value);
  if (!form.ok()) return {};
  if (!tower) return {};
  if (is_counted_reward(reward.type)) add_goods(in_context, reward.type, reward.index, reward.value);
  if (floor > tower->best)
    in_context.db.db().prepare("UPDATE tower SET best = ?, party = ?").bind(floor, party).run();
  in_context.db.db()
      .prepare("UPDATE tower SET current = ?, returns = returns + 1, return_ready_at = ?")
      .bind(new_floor, now + RETURN_COOLDOWN_SEC)
      .run();
  return "0|1|" + text_of(new_floor);
}

// The player's rank among the fixtures' ranking by best floor: one behind
// each other player above him.
// A ranking row: uid, best floor, rank, nickname, party shown, the seven heroes.
constexpr size_t RANKING_WIDTH = 5 + PARTY_SLOTS;

// The other climbers of the ranking fixture (every row but the player's "{uid}").
std::vector<std::vector<std::string>> other_climbers(player_db& in_db) {
  const answer_lists ranking =
      split_answer(load_fixture(in_db.fixtures_dir(), "infinity_tower_ranking_get_req").value_or(""), 2);
  std::vector<std::vector<std::string>> out;
  if (!ranking.lists.empty())
    for (std::vector<std::string>& row : rows_of(ranking.lists.front(), RANKING_WIDTH))
      if (row[0] != "{uid}") out.push_back(std::move(row));
  return out;
}

int64_t best_of(const std::vector<std::string>& in_row) { return parse_number(in_row[1]).value_or(0); }

int64_t tower_rank(player_db& in_db, int64_t in_best) {
  const std::vector<std::vector<std::string>> others = other_climbers(in_db);
  return 1 + std::count_if(others.begin(), others.end(),
                           [&](const std::vector<std::string>& in_row) { return best_of(in_row) > in_best; });
}

// "0|1|uid|best floor|rank|nickname|party shown|seven heroes|end".
std::string tower_record_get(request_context& in_context) {
  const std::string uid = in_context.form.text("uid");
  if (!in_context.form.ok()) return {};
  sqlite_statement& select = in_context.db.db().prepare("SELECT best, shown, party FROM tower");
  if (!select.step()) return in_context.fixture();
  const int64_t best = select.int_at(0);
  return "0|1|" + uid + "|" + text_of(best) + "|" + text_of(tower_rank(in_context.db, best)) + "|" +
         std::string(in_context.nickname) + "|" + select.text_at(1) + "|" + select.text_at(2) + "|end";
}

// The ranking page from "start_rank" (1-based), "count" rows: the other
// climbers and the player's row from the database (his party as "-1"s while
// hidden), by best floor, the player behind those of a higher one, ranked in order.
std::string tower_ranking_get(request_context& in_context) {
  const int64_t start = in_context.form.number("start_rank", 1, MAX_INDEX);
  const int64_t count = in_context.form.number("count", 1, MAX_INDEX);
  if (!in_context.form.ok()) return {};
  sqlite_statement& select = in_context.db.db().prepare("SELECT best, shown, party FROM tower");
  if (!select.step()) return in_context.fixture();
  std::vector<std::string> mine = {std::string(in_context.uid), text_of(select.int_at(0)), "0",
                                   std::string(in_context.nickname), text_of(select.int_at(1))};
  const std::vector<std::string> party = split_text(select.view_at(2), '|');
  for (size_t slot = 0; slot < PARTY_SLOTS; ++slot)
    mine.push_back(select.int_at(1) == 1 && slot < party.size() ? party[slot] : "-1");
  std::vector<std::vector<std::string>> rows = other_climbers(in_context.db);
  const auto behind = std::find_if(rows.begin(), rows.end(), [&](const std::vector<std::string>& in_row) {
    return best_of(in_row) <= best_of(mine);
  });
  rows.insert(behind, std::move(mine));
  std::string out = "0|1|";
  for (size_t at = static_cast<size_t>(start - 1); at < rows.size() && at < static_cast<size_t>(start - 1 + count); ++at) {
    rows[at][2] = text_of(static_cast<int64_t>(at) + 1);
    for (const std::string& field : rows[at]) out += field + "|";
  }
  return out + "end";
}

std::string tower_party_show_set(request_context& in_context) {
  const int64_t shown = in_context.form.number("is_show", 0, 1);
  if (in_context.form.ok()) require_tower(in_context);
  if (!in_context.form.ok()) return {};
  in_context.db.db().prepare("UPDATE tower SET shown = ?").bind(shown).run();
  return "0|1";
}

}  // namespace

void seed_tower(player_db& io_db) {
  // "0|1|current|best|returns|cooldown seconds" and "0|1|uid|best|rank|name|shown|seven heroes|end"
  const std::vector<std::string> floors = split_text(io_db.seed_fixture("infinity_tower_get_req"), '|');
  if (floors.size() != 6) return;
  const std::vector<std::string> record = split_text(io_db.seed_fixture("infinity_tower_record_get_req"), '|');
  std::string shown = "1", party = "-1|-1|-1|-1|-1|-1|-1";
  if (record.size() == 7 + PARTY_SLOTS + 1) {
    shown = record[6];
    party.clear();
    for (size_t slot = 0; slot < PARTY_SLOTS; ++slot) party += (slot ? "|" : "") + record[7 + slot];
  }
  io_db.put(lists::TOWER,
            {floors[2], floors[3], floors[4], text_of(now_seconds() + parse_number(floors[5]).value_or(0)), shown, party});
}

const std::vector<db_request>& tower_db_requests() {
  static const std::vector<db_request> table = {
      {"infinity_tower_enable_req", &tower_enable, false},
      {"infinity_tower_get_req", &tower_get, false},
      {"infinity_tower_clear_req", &tower_clear, true},
      {"infinity_tower_return_req", &tower_return, true},
      {"infinity_tower_record_get_req", &tower_record_get, false},
      {"infinity_tower_ranking_get_req", &tower_ranking_get, false},
      {"infinity_tower_ranking_party_show_set_req", &tower_party_show_set, true},
  };
  return table;
}

}  // namespace devserver
