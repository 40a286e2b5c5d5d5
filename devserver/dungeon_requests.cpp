// The dungeon requests of the player database: the free keys and the shared
// entry count spent at a battle's start, refilled and reset by the clock, and
// a clear or fail with the experience the party gained.
#include <algorithm>
#include <array>

#include "devserver/answer_lists.h"
#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr std::array<int64_t, 4> DUNGEON_SCENES = {6, 16, 20, 21};  // boss, slime, fire mountain, martin
constexpr int64_t DUNGEON_MAX_LV = 10;
constexpr int64_t REFILL_SEC = 3600;       // one entry back per hour, up to the maximum
constexpr int64_t KEY_RESET_SEC = 86'400;  // the free keys come back once a day

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

void require_dungeon(form_reader& io_form, int64_t in_scene) {
  if (io_form.ok() && std::find(DUNGEON_SCENES.begin(), DUNGEON_SCENES.end(), in_scene) == DUNGEON_SCENES.end())
    io_form.refuse("scene " + text_of(in_scene) + " is no dungeon");
}

// The dungeon scene of a field; a scene that is no dungeon is refused.
int64_t read_dungeon(form_reader& io_form, std::string_view in_field) {
  const int64_t scene = io_form.number(in_field, 0, MAX_INDEX);
  require_dungeon(io_form, scene);
  return scene;
}

struct entry_count {
  int64_t count, max_count, refilled_at, keys_reset_at;
};

// The entry count with the refills and the key reset the clock has brought
// since the last request written back; nothing for a player without one.
std::optional<entry_count> current_entries(player_db& in_db, int64_t in_now) {
  sqlite_statement& select =
      in_db.db().prepare("SELECT count, max_count, refilled_at, keys_reset_at FROM dungeon_entry");
  if (!select.step()) return std::nullopt;
  entry_count entries{select.int_at(0), select.int_at(1), select.int_at(2), select.int_at(3)};
  select.reset();
  if (entries.count < entries.max_count && in_now >= entries.refilled_at + REFILL_SEC) {
    const int64_t periods = (in_now - entries.refilled_at) / REFILL_SEC;
    entries.count = std::min(entries.max_count, entries.count + periods);
    entries.refilled_at += periods * REFILL_SEC;
  }
  if (in_now >= entries.keys_reset_at) {
    in_db.db().exec("UPDATE dungeon_key SET keys = daily");
    entries.keys_reset_at += ((in_now - entries.keys_reset_at) / KEY_RESET_SEC + 1) * KEY_RESET_SEC;
  }
  in_db.db()
      .prepare("UPDATE dungeon_entry SET count = ?, refilled_at = ?, keys_reset_at = ?")
      .bind(entries.count, entries.refilled_at, entries.keys_reset_at)
      .run();
  return entries;
}

// "0|1|free keys|end|count|max|passed seconds|end|seconds to the key reset|end".
std::string dungeon_refresh(request_context& in_context) {
  for (const int64_t scene : in_context.form.numbers("dungeon_list", 0, MAX_INDEX))
    require_dungeon(in_context.form, scene);
  if (!in_context.form.ok()) return {};
  const int64_t now = now_seconds();
  const std::optional<entry_count> entries = current_entries(in_context.db, now);
  if (!entries) return in_context.fixture();  // a player without dungeons yet: the fixture's answer
  const int64_t passed = entries->count < entries->max_count ? now - entries->refilled_at : 0;
  return "0|1|" +
         in_context.db.selected_rows("SELECT scene, keys FROM dungeon_key WHERE keys > 0 ORDER BY scene", 2) + "|" +
         text_of(entries->count) + "|" + text_of(entries->max_count) + "|" + text_of(passed) + "|end|" +
         text_of(entries->keys_reset_at - now) + "|end";
}

// One entry spent; spent from a full count, the refill starts now.
std::string dungeon_cooltime_sub(request_context& in_context) {
  read_dungeon(in_context.form, "dungeon_index");
  if (!in_context.form.ok()) return {};
  const int64_t now = now_seconds();
  const std::optional<entry_count> entries = current_entries(in_context.db, now);
  if (!entries || entries->count < 1) {
    in_context.form.refuse("no dungeon entry left");
    return {};
  }
  const int64_t refilled_at = entries->count == entries->max_count ? now : entries->refilled_at;
  in_context.db.db()
      .prepare("UPDATE dungeon_entry SET count = count - 1, refilled_at = ?")
      .bind(refilled_at)
      .run();
  return "0|1";
}

// One free key of the dungeon spent: "0|1|scene|keys left".
std::string dungeon_key_sub(request_context& in_context) {
  const int64_t scene = read_dungeon(in_context.form, "dungeon_index");
  if (!in_context.form.ok()) return {};
  current_entries(in_context.db, now_seconds());  // a key reset due gives the keys back first
  const int64_t keys = in_context.db.value_of("dungeon_key", "keys", "scene", scene).value_or(0);
  if (keys < 1) {
    in_context.form.refuse("dungeon " + text_of(scene) + " has no free key");
    return {};
  }
  in_context.db.db().prepare("UPDATE dungeon_key SET keys = keys - 1 WHERE scene = ?").bind(scene).run();
  return "0|1|" + text_of(scene) + "|" + text_of(keys - 1);
}

// A clear of the reached level opens the next one, as the client's own
// record does; a free-key entry adds no clear. "0|1|scene|clear count".
std::string dungeon_clear(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t scene = read_dungeon(form, "idx");
  const int64_t level = form.number("lv", 1, DUNGEON_MAX_LV);
  const int64_t added = form.number("add_clear_count", 0, 1);
  if (!form.ok()) return {};
  player_db& db = in_context.db;
  const int64_t reached = db.value_of("dungeon", "lv", "scene", scene).value_or(1);
  if (level > reached) {
    form.refuse("dungeon " + text_of(scene) + " level " + text_of(level) + " not open");
    return {};
  }
  add_battle_exp(in_context);
  if (!form.ok()) return {};
  const int64_t opened = level == reached ? std::min(level + 1, DUNGEON_MAX_LV) : reached;
  db.db()
      .prepare(
          "INSERT INTO dungeon(scene, lv, last_lv, clear_count) VALUES(?, ?, ?, ?) ON CONFLICT(scene) DO UPDATE "
          "SET lv = excluded.lv, last_lv = excluded.last_lv, clear_count = clear_count + excluded.clear_count")
      .bind(scene, opened, level == reached ? opened : level, added)
      .run();
  return "0|1|" + text_of(scene) + "|" + text_of(*db.value_of("dungeon", "clear_count", "scene", scene));
}

std::string dungeon_fail(request_context& in_context) {
  read_dungeon(in_context.form, "idx");
  in_context.form.number("lv", 1, DUNGEON_MAX_LV);
  if (!in_context.form.ok()) return {};
  add_battle_exp(in_context);
  return "0|1";
}

}  // namespace

void add_battle_exp(request_context& in_context) {
  form_reader& form = in_context.form;
  player_db& db = in_context.db;
  for (const std::vector<int64_t>& hero :
       read_number_rows(in_context, "exp_hero_list", form.optional_text("exp_hero_list"), 2)) {
    if (!db.value_of("hero", "idx", "idx", hero[0])) form.refuse("hero " + text_of(hero[0]) + " not owned");
    if (!form.ok()) return;
    db.db().prepare("UPDATE hero SET exp = exp + ? WHERE idx = ?").bind(hero[1], hero[0]).run();
  }
  for (const std::vector<int64_t>& soldier :
       read_number_rows(in_context, "exp_soldier_list", form.optional_text("exp_soldier_list"), 2)) {
    require_soldier(in_context, soldier[0], false);
    if (!form.ok()) return;
    db.db().prepare("UPDATE soldier SET exp = exp + ? WHERE inven = ?").bind(soldier[1], soldier[0]).run();
  }
}

void seed_dungeons(player_db& io_db) {
  // "0|1|free keys|end|count|max|passed|end|seconds to the key reset|end"
  const answer_lists refresh = split_answer(io_db.seed_fixture("dungeon_refresh_req"), 2);
  if (refresh.lists.size() != 3) return;
  for (const std::vector<std::string>& key : rows_of(refresh.lists[0], 2))
    io_db.put(lists::DUNGEON_KEYS, {key[0], key[1], key[1]});
  const std::vector<std::vector<std::string>> entries = rows_of(refresh.lists[1], 3);
  const std::vector<std::string>& reset = refresh.lists[2];
  if (entries.empty() || reset.empty()) return;
  const int64_t now = now_seconds();
  io_db.put(lists::DUNGEON_ENTRIES,
            {entries[0][0], entries[0][1], text_of(now - parse_number(entries[0][2]).value_or(0)),
             text_of(now + parse_number(reset[0]).value_or(KEY_RESET_SEC))});
}

const std::vector<db_request>& dungeon_db_requests() {
  static const std::vector<db_request> table = {
      {"dungeon_refresh_req", &dungeon_refresh, true},
      {"dungeon_cooltime_sub_req", &dungeon_cooltime_sub, true},
      {"dungeon_key_sub_req", &dungeon_key_sub, true},
      {"dungeon_clear3_req", &dungeon_clear, true},
      {"dungeon_fail_req", &dungeon_fail, true},
  };
  return table;
}

}  // namespace devserver
