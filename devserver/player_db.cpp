/*
 * Keeps one player's game in SQLite tables, fills them from fixture answers and reads them back as
 * the '|' separated lists the client expects. Opening a file decides how much is seeded:
 * everything for a file without a game or on a reseed, and otherwise only what comes from fixtures
 * for tables the file did not have yet. Each owned_list ties a table to its columns, width and
 * order, so put and the select helpers work for every list alike. Facts that are not rows, such as
 * the day of the last turn, live in the meta table as text.
 */
#include "devserver/player_db.h"

#include <algorithm>
#include <chrono>

#include "devserver/answer_lists.h"
#include "devserver/answer_writer.h"
#include "devserver/basic_info_answer.h"
#include "devserver/form_reader.h"

namespace devserver {
namespace {

// Sold, disassembled items take their stats, abilities and wear rows along;
// cards taken apart their values and deck rows.
constexpr std::string_view SCHEMA = R"(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS goods(type INTEGER, idx INTEGER, value INTEGER NOT NULL, PRIMARY KEY(type, idx));
CREATE TABLE IF NOT EXISTS stage(idx INTEGER PRIMARY KEY, lv INTEGER, lv_reward INTEGER, clear_time INTEGER);
CREATE TABLE IF NOT EXISTS stage_reward(idx INTEGER, list_idx INTEGER, PRIMARY KEY(idx, list_idx));
CREATE TABLE IF NOT EXISTS equipment_slots(count INTEGER);
CREATE TABLE IF NOT EXISTS equipment(inven INTEGER PRIMARY KEY, equip INTEGER, level INTEGER, fails INTEGER,
  locked INTEGER, hidden INTEGER, is_new INTEGER);
CREATE TABLE IF NOT EXISTS equipment_stat(inven INTEGER REFERENCES equipment(inven) ON DELETE CASCADE,
  stat INTEGER, value TEXT);
CREATE TABLE IF NOT EXISTS equipment_ability(inven INTEGER REFERENCES equipment(inven) ON DELETE CASCADE,
  ability INTEGER, ratio TEXT, probability TEXT, duration TEXT, cooltime TEXT);
CREATE TABLE IF NOT EXISTS equipment_wear(scene INTEGER, hero INTEGER, type INTEGER,
  inven INTEGER REFERENCES equipment(inven) ON DELETE CASCADE, PRIMARY KEY(scene, hero, type));
CREATE TABLE IF NOT EXISTS settings(last_stage INTEGER, skill_auto INTEGER, joker_auto INTEGER, camera_auto INTEGER,
  speed INTEGER, map_filter INTEGER, zoom INTEGER, bgm INTEGER, fx INTEGER, lang INTEGER, last_guild_stage INTEGER,
  review_shown INTEGER, effect_on INTEGER);
CREATE TABLE IF NOT EXISTS mail(no INTEGER PRIMARY KEY, type INTEGER, reward_type INTEGER, reward_idx INTEGER,
  reward_value INTEGER);
CREATE TABLE IF NOT EXISTS attendance(day INTEGER PRIMARY KEY, reward_type INTEGER, reward_idx INTEGER,
  reward_value INTEGER);
CREATE TABLE IF NOT EXISTS catch_up(received INTEGER);
CREATE TABLE IF NOT EXISTS hero(idx INTEGER NOT NULL UNIQUE, exp INTEGER, star INTEGER, awakening INTEGER,
  transcendence INTEGER, gold_awakening INTEGER, card INTEGER, injury INTEGER, is_new INTEGER);
CREATE TABLE IF NOT EXISTS hero_review(hero INTEGER, uid TEXT, name TEXT, score INTEGER, likes INTEGER,
  unlikes INTEGER, text TEXT, time TEXT, PRIMARY KEY(hero, uid));
CREATE TABLE IF NOT EXISTS story(idx INTEGER NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS story_note(idx INTEGER NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS tutorial(idx INTEGER NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS mission(idx INTEGER PRIMARY KEY, level INTEGER, value INTEGER);
CREATE TABLE IF NOT EXISTS mission_daily(idx INTEGER PRIMARY KEY, value INTEGER, taken INTEGER);
CREATE TABLE IF NOT EXISTS guild_team(team INTEGER, grade INTEGER);
CREATE TABLE IF NOT EXISTS party(scene INTEGER, party_set INTEGER, slot INTEGER, hero INTEGER,
  PRIMARY KEY(scene, party_set, slot));
CREATE TABLE IF NOT EXISTS joker(scene INTEGER, party_set INTEGER, slot INTEGER, hero INTEGER,
  PRIMARY KEY(scene, party_set, slot));
CREATE TABLE IF NOT EXISTS party_current(scene INTEGER PRIMARY KEY, party_set INTEGER);
CREATE TABLE IF NOT EXISTS soldier_inventory(count INTEGER);
CREATE TABLE IF NOT EXISTS soldier(inven INTEGER PRIMARY KEY, kind INTEGER, exp INTEGER, cost INTEGER, locked INTEGER,
  atk, atk_inc, def, def_inc, s_atk, s_atk_inc, s_def, s_def_inc, hp, hp_inc, transcendence INTEGER);
CREATE TABLE IF NOT EXISTS soldier_slot(scene INTEGER, hero INTEGER, slot INTEGER, inven INTEGER, pos INTEGER,
  PRIMARY KEY(scene, hero, slot));
CREATE TABLE IF NOT EXISTS card_inventory(count INTEGER);
CREATE TABLE IF NOT EXISTS card(inven INTEGER PRIMARY KEY, idx INTEGER, level INTEGER, fails INTEGER, locked INTEGER,
  is_new INTEGER);
CREATE TABLE IF NOT EXISTS card_ability(inven INTEGER PRIMARY KEY REFERENCES card(inven) ON DELETE CASCADE,
  list_idx INTEGER, ability INTEGER, ratio TEXT, probability TEXT, duration TEXT, cooltime TEXT);
CREATE TABLE IF NOT EXISTS card_summoner(inven INTEGER PRIMARY KEY REFERENCES card(inven) ON DELETE CASCADE,
  atk TEXT, def TEXT, s_atk TEXT, s_def TEXT, hp TEXT);
CREATE TABLE IF NOT EXISTS card_deck(scene INTEGER, card_set INTEGER, slot INTEGER,
  inven INTEGER REFERENCES card(inven) ON DELETE CASCADE, PRIMARY KEY(scene, card_set, slot));
CREATE TABLE IF NOT EXISTS card_deck_current(scene INTEGER PRIMARY KEY, card_set INTEGER);
CREATE TABLE IF NOT EXISTS hero_review_like(hero INTEGER, review_uid TEXT, type INTEGER, PRIMARY KEY(hero, review_uid));
CREATE TABLE IF NOT EXISTS tactics(scene INTEGER, hero INTEGER, action INTEGER, ord INTEGER, type INTEGER,
  PRIMARY KEY(scene, hero, action, ord));
CREATE TABLE IF NOT EXISTS obj_make(idx INTEGER PRIMARY KEY, count INTEGER, count_max INTEGER, remain_sec INTEGER,
  is_new INTEGER, counted_ms INTEGER DEFAULT (CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER)));
CREATE TABLE IF NOT EXISTS obj_make_slot(idx INTEGER, slot INTEGER,
  inven INTEGER REFERENCES equipment(inven) ON DELETE CASCADE, PRIMARY KEY(idx, slot));
CREATE TABLE IF NOT EXISTS offline_mode(stage INTEGER, seconds INTEGER,
  set_ms INTEGER DEFAULT (CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER)));
CREATE TABLE IF NOT EXISTS purchase(product TEXT PRIMARY KEY, count INTEGER,
  bought_on INTEGER DEFAULT (CAST(strftime('%s', 'now') / 86400 AS INTEGER)));
CREATE TABLE IF NOT EXISTS goods_period(type INTEGER PRIMARY KEY, flag INTEGER, day INTEGER, last_day INTEGER);
CREATE TABLE IF NOT EXISTS trophy(idx INTEGER PRIMARY KEY, lv INTEGER);
CREATE TABLE IF NOT EXISTS reward_box_inventory(count INTEGER);
CREATE TABLE IF NOT EXISTS reward_box(inven INTEGER PRIMARY KEY, idx INTEGER, cooltime INTEGER, received INTEGER,
  added_at REAL DEFAULT (julianday('now') * 86400));
CREATE TABLE IF NOT EXISTS dungeon(scene INTEGER PRIMARY KEY, lv INTEGER, last_lv INTEGER, clear_count INTEGER);
CREATE TABLE IF NOT EXISTS dungeon_key(scene INTEGER PRIMARY KEY, keys INTEGER, daily INTEGER);
CREATE TABLE IF NOT EXISTS dungeon_entry(count INTEGER, max_count INTEGER, refilled_at INTEGER, keys_reset_at INTEGER);
CREATE TABLE IF NOT EXISTS dark_eye(scene INTEGER PRIMARY KEY, lv INTEGER);
CREATE TABLE IF NOT EXISTS dark_eye_period(play_scene INTEGER, best_sec INTEGER, taken INTEGER,
  period_ends_at INTEGER, resets_at INTEGER, period_sec INTEGER, reset_sec INTEGER);
CREATE TABLE IF NOT EXISTS guild_region(stage INTEGER PRIMARY KEY, gathered_from INTEGER);
CREATE TABLE IF NOT EXISTS coupon_used(code TEXT PRIMARY KEY, type INTEGER);
CREATE TABLE IF NOT EXISTS tower(current INTEGER, best INTEGER, returns INTEGER, return_ready_at INTEGER,
  shown INTEGER, party TEXT);
)";

// Items stand before the lists whose rows refer to them (EQUIPMENT before WEAR, CARDS before
// DECKS), because reseed walks this array backwards. missing_tables walks it too, so a table left
// out is neither emptied by a reseed nor noticed as new in an existing file. The meta table is
// handled apart.
constexpr std::array ALL_LISTS = {
    &lists::GOODS,           &lists::STAGES,          &lists::STAGE_REWARDS,       &lists::EQUIPMENT_SLOTS,
    &lists::EQUIPMENT,       &lists::EQUIPMENT_STATS, &lists::EQUIPMENT_ABILITIES, &lists::WEAR,
    &lists::SETTINGS,        &lists::MAIL,            &lists::ATTENDANCE,          &lists::CATCH_UP,
    &lists::HEROES,          &lists::HERO_REVIEWS,    &lists::HERO_REVIEW_LIKES,   &lists::SOLDIER_INVENTORY,
    &lists::SOLDIERS,        &lists::SOLDIER_SLOTS,   &lists::STORIES,             &lists::STORY_NOTES,
    &lists::TUTORIALS,       &lists::MISSIONS,        &lists::DAILY_MISSIONS,      &lists::GUILD_TEAM,
    &lists::PARTY,           &lists::JOKERS,          &lists::PARTY_SETS,          &lists::CARD_INVENTORY,
    &lists::CARDS,           &lists::CARD_ABILITIES,  &lists::CARD_SUMMONERS,      &lists::DECKS,
    &lists::DECK_SETS,       &lists::TACTICS,         &lists::OBJ_MAKE,            &lists::OBJ_MAKE_SLOTS,
    &lists::OFFLINE_MODE,    &lists::PURCHASES,       &lists::GOODS_PERIODS,       &lists::TROPHIES,
    &lists::REWARD_BOX_INVENTORY, &lists::REWARD_BOXES, &lists::DUNGEONS, &lists::DUNGEON_KEYS,
    &lists::DUNGEON_ENTRIES, &lists::DARK_EYE,        &lists::DARK_EYE_PERIOD,     &lists::TOWER,
    &lists::GUILD_REGIONS,   &lists::COUPONS};

// The lists seeded from fixtures of their own, by area.
constexpr std::array FIXTURE_SEEDS = {
    fixture_seed{&lists::DUNGEON_ENTRIES, &seed_dungeons}, fixture_seed{&lists::DARK_EYE_PERIOD, &seed_dark_eye},
    fixture_seed{&lists::TOWER, &seed_tower}, fixture_seed{&lists::OBJ_MAKE, &seed_obj_make},
    fixture_seed{&lists::GUILD_REGIONS, &seed_guild_regions}};

// The marks of a VALUES list: 3 gives "?,?,?", 0 gives an empty string.
std::string placeholders(int in_count) {
  std::string out;
  for (int i = 0; i < in_count; ++i) out += i ? ",?" : "?";
  return out;
}

// The fixture's rows of a list into its table.
void seed_rows(player_db& in_db, const owned_list& in_list, const std::vector<std::string>& in_fields) {
  for (const std::vector<std::string>& row : rows_of(in_fields, static_cast<size_t>(in_list.width)))
    in_db.put(in_list, row);
}

// The rows of a list that belong to one hero: his index put first.
void seed_hero_rows(player_db& in_db, const owned_list& in_list, const std::string& in_hero,
                    const std::vector<std::string>& in_fields) {
  // The answer's rows lack the hero, so they are one field narrower than the table: a list of
  // width 8 is read 7 fields at a time, and the hero makes the eighth.
  for (std::vector<std::string>& row : rows_of(in_fields, static_cast<size_t>(in_list.width) - 1)) {
    row.insert(row.begin(), in_hero);
    in_db.put(in_list, row);
  }
}

// The first list of a fixture answer "0|1|...|end"; none when it has none.
std::vector<std::string> first_list(const std::string& in_answer) {
  // The 2 counts the head fields "0|1" that stand before the first list.
  const answer_lists answer = split_answer(in_answer, 2);
  return answer.lists.empty() ? std::vector<std::string>{} : answer.lists.front();
}

}  // namespace

// Whole seconds since the Unix epoch. It follows the system clock, so setting the clock moves it.
int64_t now_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The number of the UTC day since 1970-01-01: second 86399 is still day 0, second 86400 is day 1.
// The schema's bought_on default counts days the same way, so the two can be compared.
int64_t utc_day() {
  return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()).time_since_epoch().count();
}


// Opens the file and brings it to a playable state. The order matters: the damage check, then the
// question whether a game is held, then the tables, then the seeding. With game_expected, a file
// without a game is refused before any table is created in it.
player_db::player_db(const std::string& in_path, std::string in_fixtures_dir, player_seed in_seed,
                     open_mode in_mode)
    : db_(in_path), fixtures_dir_(std::move(in_fixtures_dir)), seed_(in_seed) {
  // A damaged file is said before anything is written to it.
  if (!in_path.empty())
    if (const std::string check = db_.quick_check(); check != "ok") throw sqlite_error("damaged: " + check);
  const bool has_game = holds_game();
  if (!has_game && in_mode == open_mode::game_expected) throw no_game_error("the file holds no game");
  // Must be asked before create_tables; afterwards no table is missing, and the lists new to this
  // file would stay empty.
  const std::vector<std::string_view> added = missing_tables();
  create_tables();
  if (!has_game || in_mode == open_mode::reseed) {
    reseed();
    return;
  }
  seed_added(added);
  // This value is a meta key and not a table, so missing_tables cannot tell that an existing file
  // lacks it; the empty key does.
  if (meta("equipment_make_exp").empty()) seed_making_experience();
}

// Can run at every open, since each statement skips a table that exists. For the same reason a
// column added to the schema does not reach a file that already has the table.
void player_db::create_tables() { db_.exec(SCHEMA); }

// A game is held once "seeded" is set, which seed writes last. A file whose first seeding was cut
// short has its tables but not this key, and so counts as holding no game. The meta table is
// looked up first because a query on a table that does not exist cannot be prepared.
bool player_db::holds_game() {
  sqlite_statement& exists = db_.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
  const bool has_meta = exists.step();
  // A statement stopped on a row keeps its read open in SQLite until it is reset.
  exists.reset();
  return has_meta && !meta("seeded").empty();
}

void player_db::checkpoint() { db_.checkpoint(); }

std::vector<std::string_view> player_db::missing_tables() {
  std::vector<std::string_view> out;
  sqlite_statement& exists = db_.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  for (const owned_list* list : ALL_LISTS) {
    exists.bind(list->table);
    if (!exists.step()) out.push_back(list->table);
    // The same statement serves every list, and SQLite takes new bindings only on a statement that
    // has been reset.
    exists.reset();
  }
  return out;
}

// Seeds tables just added to a file that already holds a game, from the basic info answer, the
// request seeds and the area seeds. Lists that were there before keep the player's own rows.
void player_db::seed_added(const std::vector<std::string_view>& in_tables) {
  // Needed for more than speed: seed_from_requests reads an empty list as "all tables", so going
  // on would put fixture rows over the player's.
  if (in_tables.empty()) return;
  const auto is_added = [&](const owned_list* in_list) {
    return std::find(in_tables.begin(), in_tables.end(), in_list->table) != in_tables.end();
  };
  const answer_lists basic = split_answer(seed_fixture("basic_info_get15_req"), 2);
  sqlite_transaction transaction(db_);
  // The owned lists are found by position, so an answer with another number of lists is left out
  // whole rather than read at shifted places.
  if (basic.lists.size() == BASIC_INFO_LIST_COUNT)
    for (const basic_info_list& owned : BASIC_INFO_OWNED)
      if (is_added(owned.list)) seed_rows(*this, *owned.list, basic.lists[owned.position]);
  seed_from_requests(in_tables);
  // An area is judged by the one table named in its entry: seed_dungeons runs when the dungeon
  // entry table is new.
  for (const fixture_seed& seed : FIXTURE_SEEDS)
    if (is_added(seed.list)) seed.seed(*this);
  transaction.commit();
}

// Keeps the third head field of "0|1|value". An answer of another shape writes nothing, so the key
// stays empty and the constructor tries again at the next open.
void player_db::seed_making_experience() {
  const answer_lists making = split_answer(seed_fixture("equipment_make_exp_get_req"), 3);
  if (making.head.size() == 3) set_meta("equipment_make_exp", making.head[2]);
}

// Replaces the whole game with the fixtures' one. Emptying and seeding share one transaction, and
// the commit comes only after seed has finished, so a half-filled game is never committed.
void player_db::reseed() {
  sqlite_transaction transaction(db_);
  // Children first: the foreign keys refuse an item deleted under its rows.
  for (auto it = ALL_LISTS.rbegin(); it != ALL_LISTS.rend(); ++it)
    db_.exec("DELETE FROM " + std::string((*it)->table));
  // Not part of ALL_LISTS, so it is emptied here; the old "seeded" mark goes with it until seed
  // sets it again.
  db_.exec("DELETE FROM meta");
  seed();
  transaction.commit();
}

// A returning player reads the fixture under its plain name, any other seed the one with the
// suffix: "message_box_get_req" becomes "message_box_get_req_new_player". A fixture that does not
// exist gives an empty string, which is why the callers check the shape of what they split.
std::string player_db::seed_fixture(std::string_view in_name) const {
  if (seed_ == player_seed::returning_player) return load_fixture(fixtures_dir_, in_name).value_or("");
  return load_fixture(fixtures_dir_, std::string(in_name) + "_new_player").value_or("");
}

// An empty in_tables stands for every request seed, as seed() wants; otherwise only seeds whose
// table is named are read.
void player_db::seed_from_requests(const std::vector<std::string_view>& in_tables) {
  for (const request_seed& seed : REQUEST_SEEDS) {
    if (!in_tables.empty() && std::find(in_tables.begin(), in_tables.end(), seed.list->table) == in_tables.end())
      continue;
    const answer_lists answer = split_answer(seed_fixture(seed.request), 2);
    // Positions count from 0; an answer with too few lists seeds nothing for this entry.
    if (seed.position < answer.lists.size()) seed_rows(*this, *seed.list, answer.lists[seed.position]);
  }
}

// A page that names a hero is for that hero alone, and he is not looked up among the owned ones.
// The placeholder stands for all owned heroes, so the hero rows have to be in place before this is
// called.
std::vector<std::string> player_db::review_page_heroes(const std::string& in_named) {
  if (in_named != "{field.idx}") return {in_named};
  std::vector<std::string> heroes;
  sqlite_statement& owned = db_.prepare("SELECT idx FROM hero ORDER BY rowid");
  while (owned.step()) heroes.push_back(std::to_string(owned.int_at(0)));
  owned.reset();
  return heroes;
}

// Fills tables that reseed has just emptied, inside reseed's transaction. The basic lists and
// request seeds go first, since the review pages below read the hero table.
void player_db::seed() {
  const answer_lists basic = split_answer(seed_fixture("basic_info_get15_req"), 2);
  if (basic.lists.size() == BASIC_INFO_LIST_COUNT)
    for (const basic_info_list& owned : BASIC_INFO_OWNED) seed_rows(*this, *owned.list, basic.lists[owned.position]);
  seed_rows(*this, lists::MAIL, first_list(seed_fixture("message_box_get_req")));
  seed_from_requests({});
  // One hero's review page: "0|1|hero|reviews...|end|likes...|end"; a page
  // for the hero asked ("{field.idx}") is every owned hero's.
  const answer_lists reviews = split_answer(seed_fixture("hero_review_get_req"), 3);
  // Both the reviews and the likes list must be there; otherwise no page is seeded.
  if (reviews.head.size() == 3 && reviews.lists.size() == 2)
    for (const std::string& hero : review_page_heroes(reviews.head[2])) {
      seed_hero_rows(*this, lists::HERO_REVIEWS, hero, reviews.lists[0]);
      seed_hero_rows(*this, lists::HERO_REVIEW_LIKES, hero, reviews.lists[1]);
    }
  // The attendance day the fixtures' player has reached, granted today.
  const answer_lists attendance = split_answer(seed_fixture("attendance_refresh2_req"), 3);
  set_meta("attendance_day", attendance.head.size() == 3 ? attendance.head[2] : "0");
  set_meta("attendance_granted_on", std::to_string(utc_day()));
  // The daily missions of the fixtures are today's.
  set_meta("mission_day", std::to_string(utc_day()));
  seed_making_experience();
  // So are the days the period packages have reached.
  set_meta("period_turned_on", std::to_string(utc_day()));
  // The advertisements the fixtures' player watched today, the cooldown running from now.
  const answer_lists ads = split_answer(seed_fixture("ad_refresh_req"), 5);
  // Head field 2 is the count watched and field 3 the cooldown in seconds.
  const bool has_ads = ads.head.size() == 5;
  set_meta("ad_day", std::to_string(utc_day()));
  set_meta("ad_count", has_ads ? ads.head[2] : "0");
  // Stored as a moment, not a span, so the cooldown runs on while the server is down: 30 seconds
  // seeded at second 1000 are kept as 1030. A missing or unreadable cooldown counts as 0, which
  // means ready at once.
  set_meta("ad_ready_at", std::to_string(now_seconds() + (has_ads ? parse_number(ads.head[3]).value_or(0) : 0)));
  for (const fixture_seed& seed : FIXTURE_SEEDS) seed.seed(*this);
  // Stays the last write, as holds_game takes this key for a finished seeding.
  set_meta("seeded", "1");
}

// SQLite changes data_version when another connection commits to the file, not for commits of this
// one. The number means nothing alone: compare two readings taken on this same connection.
uint64_t player_db::others_version() {
  sqlite_statement& data_version = db_.prepare("PRAGMA data_version");
  data_version.step();
  const auto version = static_cast<uint64_t>(data_version.int_at(0));
  data_version.reset();
  return version;
}

// Uses the list's columns unless it names a separate selection. The condition goes into the SQL as
// text, so values belong in '?' marks that the caller binds, as in "scene = ?". The list's order
// must not be empty, because ORDER BY is always written.
std::string player_db::select_sql(const owned_list& in_list, std::string_view in_where) {
  const std::string_view fields = in_list.selected.empty() ? in_list.columns : in_list.selected;
  std::string sql = "SELECT " + std::string(fields) + " FROM " + std::string(in_list.table);
  if (!in_where.empty()) sql += " WHERE " + std::string(in_where);
  return sql + " ORDER BY " + std::string(in_list.order);
}

// Every value is followed by '|' and the list is closed by "end": rows (1, 5) and (2, 7) give
// "1|5|2|7|end", and no rows give just "end". in_width has to match the number of columns
// selected.
std::string player_db::joined_rows(sqlite_statement& in_select, int in_width) {
  std::string out;
  while (in_select.step())
    for (int column = 0; column < in_width; ++column) {
      out += in_select.view_at(column);
      out += '|';
    }
  return out + "end";
}

// Writes a row, replacing one with the same key. SQLite does this by deleting the old row first,
// so with foreign keys on, putting an equipment or card row again also drops the stats, abilities,
// wear or deck rows that refer to it. A change to a held item therefore needs an UPDATE.
void player_db::put(const owned_list& in_list, const std::vector<std::string>& in_fields) {
  sqlite_statement& insert = db_.prepare("INSERT OR REPLACE INTO " + std::string(in_list.table) + "(" +
                                        std::string(in_list.columns) + ") VALUES(" + placeholders(in_list.width) +
                                        ")");
  // SQLite counts parameters from 1, the fields count from 0. Fields beyond the list's width are
  // ignored.
  for (size_t at = 0; at < in_fields.size() && at < static_cast<size_t>(in_list.width); ++at)
    insert.bind_at(static_cast<int>(at) + 1, in_fields[at]);
  insert.run();
}

int64_t player_db::row_count(std::string_view in_table) {
  sqlite_statement& select = db_.prepare("SELECT count(*) FROM " + std::string(in_table));
  // count(*) yields one row even for an empty table, so the step needs no check.
  select.step();
  return select.int_at(0);
}

// Has no condition and no order, so it suits tables of a single row, such as the slot counts.
// Nothing is returned when the table is empty.
std::optional<int64_t> player_db::first_value(std::string_view in_table, std::string_view in_column) {
  sqlite_statement& select = db_.prepare("SELECT " + std::string(in_column) + " FROM " + std::string(in_table));
  if (!select.step()) return std::nullopt;
  return select.int_at(0);
}

// Also serves to ask whether a row exists: value_of("hero", "idx", "idx", 7) gives 7 for an owned
// hero and nothing otherwise. The key column should be unique, as only the first row found is
// read.
std::optional<int64_t> player_db::value_of(std::string_view in_table, std::string_view in_column,
                                           std::string_view in_key_column, int64_t in_key) {
  sqlite_statement& select = db_.prepare("SELECT " + std::string(in_column) + " FROM " + std::string(in_table) +
                                         " WHERE " + std::string(in_key_column) + " = ?");
  select.bind(in_key);
  if (!select.step()) return std::nullopt;
  return select.int_at(0);
}

// A key that was never set and one set to an empty string both read as empty; the constructor and
// holds_game take that as not set.
std::string player_db::meta(std::string_view in_key) {
  sqlite_statement& select = db_.prepare("SELECT value FROM meta WHERE key = ?");
  select.bind(in_key);
  // The text is taken out before the reset, after which SQLite no longer keeps the row's value.
  std::string value = select.step() ? select.text_at(0) : std::string();
  select.reset();
  return value;
}

void player_db::set_meta(std::string_view in_key, std::string_view in_value) {
  db_.prepare("INSERT OR REPLACE INTO meta(key, value) VALUES(?, ?)").bind(in_key, in_value).run();
}

// Adds to the stay only while a stage is set: a row with a negative stage keeps its seconds, and
// without a row nothing happens.
void player_db::add_stay_seconds(int64_t in_seconds) {
  db_.prepare("UPDATE offline_mode SET seconds = seconds + ? WHERE stage >= 0").bind(in_seconds).run();
}

}  // namespace devserver
