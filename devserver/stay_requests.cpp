// The idle stay requests of the player database: the stage the player holds
// while away and the time he has been away, and the claim of what the stay
// earned.
#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t MIN_STAY_LEVEL = 11;  // a stage is held once its level passed 10
constexpr int64_t MIN_AWAY_SECONDS = 300;

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

// The stage held (-1 none) and the whole seconds away now.
struct stay {
  int64_t stage = -1, away = -1;
};

stay current_stay(player_db& in_db) {
  sqlite_statement& select =
      in_db.db().prepare("SELECT " + std::string(lists::OFFLINE_MODE.selected) + " FROM offline_mode");
  if (!select.step()) return {};
  return {select.int_at(0), select.int_at(1)};
}

// The stage held from now on; being here again starts the time away anew.
std::string offline_mode_set(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t stage = form.number("stage_idx", 0, MAX_INDEX);
  if (!form.ok()) return {};
  const int64_t level = in_context.db.value_of("stage", "lv", "idx", stage).value_or(0);
  if (level < MIN_STAY_LEVEL)
    form.refuse("stage " + text_of(stage) + " at level " + text_of(level) + ", under " + text_of(MIN_STAY_LEVEL));
  if (!form.ok()) return {};
  in_context.db.db().exec("DELETE FROM offline_mode");
  in_context.db.put(lists::OFFLINE_MODE, {text_of(stage), "0"});
  return "0|1|" + text_of(stage);
}

// Adds the experience of a "key|exp,..." list to the rows the player holds.
void add_experience(request_context& in_context, std::string_view in_field, std::string_view in_table,
                    std::string_view in_key, std::string_view in_what) {
  const std::string text = in_context.form.optional_text(in_field);
  for (const std::vector<int64_t>& row : read_number_rows(in_context, in_field, text, 2)) {
    if (!in_context.form.ok()) return;
    if (!in_context.db.value_of(in_table, in_key, in_key, row[0])) {
      const char* verb = in_what == "hero" ? " not owned" : " not held";
      return in_context.form.refuse(std::string(in_what) + " " + text_of(row[0]) + verb);
    }
    in_context.db.db()
        .prepare("UPDATE " + std::string(in_table) + " SET exp = exp + ? WHERE " + std::string(in_key) + " = ?")
        .bind(row[1], row[0])
        .run();
  }
}

// What the stay earned, once the player was away long enough: the gold and
// the heroes' and soldiers' experience; the time away starts again.
std::string offline_mode_reward_take(request_context& in_context) {
  form_reader& form = in_context.form;
  const goods_row gold = read_price(form);
  const stay held = current_stay(in_context.db);
  if (form.ok() && held.stage < 0) form.refuse("no stage held for a stay");
  if (form.ok() && held.away < MIN_AWAY_SECONDS)
    form.refuse("away " + text_of(held.away) + " s, under " + text_of(MIN_AWAY_SECONDS));
  add_experience(in_context, "exp_hero_list", "hero", "idx", "hero");
  add_experience(in_context, "exp_soldier_list", "soldier", "inven", "soldier");
  if (!form.ok()) return {};
  if (is_counted_reward(gold.type)) add_goods(in_context, gold.type, gold.index, gold.value);
  in_context.db.db().exec("DELETE FROM offline_mode");
  in_context.db.put(lists::OFFLINE_MODE, {text_of(held.stage), "0"});
  return "0|1";
}

}  // namespace

const std::vector<db_request>& stay_db_requests() {
  static const std::vector<db_request> table = {
      {"offline_mode_set_req", &offline_mode_set, true},
      {"offline_mode_reward_take_req", &offline_mode_reward_take, true},
  };
  return table;
}

}  // namespace devserver
