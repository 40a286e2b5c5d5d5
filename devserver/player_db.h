#pragma once
// The returning player's game in SQLite: one database file per server data
// folder (or a private in-memory one), seeded from the fixtures the first
// time and again on reset. Each list the database owns is one table whose
// columns are the fields of the list's rows, in wire order, so a list is
// answered by selecting its table and seeded by inserting the fixture's rows.
// Not thread-safe: the server calls it under its lock.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/sqlite_db.h"

namespace devserver {

// One list of rows the database owns.
struct owned_list {
  std::string_view table;
  std::string_view columns;  // the row's fields in wire order
  std::string_view order;    // the rows' order in an answer
  int width;                 // number of columns
  // The row's fields as selected, where one is worked out from what is kept
  // (a countdown from its start; empty: the columns as they stand); such a
  // list runs with the clock, so it is selected again in each new second.
  std::string_view selected = {};
};

// The owned lists, by name.
namespace lists {
inline constexpr owned_list GOODS{"goods", "type, idx, value", "type, idx", 3};
inline constexpr owned_list STAGES{"stage", "idx, lv, lv_reward, clear_time", "idx", 4};
inline constexpr owned_list STAGE_REWARDS{"stage_reward", "idx, list_idx", "idx, list_idx", 2};
inline constexpr owned_list EQUIPMENT_SLOTS{"equipment_slots", "count", "count", 1};
inline constexpr owned_list EQUIPMENT{"equipment", "inven, equip, level, fails, locked, hidden, is_new", "inven", 7};
inline constexpr owned_list EQUIPMENT_STATS{"equipment_stat", "inven, stat, value", "rowid", 3};
inline constexpr owned_list EQUIPMENT_ABILITIES{
    "equipment_ability", "inven, ability, ratio, probability, duration, cooltime", "rowid", 6};
inline constexpr owned_list WEAR{"equipment_wear", "scene, hero, type, inven", "scene, hero, type", 4};
inline constexpr owned_list SETTINGS{"settings",
                                     "last_stage, skill_auto, joker_auto, camera_auto, speed, map_filter, zoom, "
                                     "bgm, fx, lang, last_guild_stage, review_shown, effect_on",
                                     "rowid", 13};
inline constexpr owned_list MAIL{"mail", "no, type, reward_type, reward_idx, reward_value", "no", 5};
inline constexpr owned_list ATTENDANCE{"attendance", "day, reward_type, reward_idx, reward_value", "day", 4};
inline constexpr owned_list CATCH_UP{"catch_up", "received", "rowid", 1};
// Seen story comics, story notes and finished tutorials, in the order they were recorded.
inline constexpr owned_list STORIES{"story", "idx", "rowid", 1};
inline constexpr owned_list STORY_NOTES{"story_note", "idx", "rowid", 1};
inline constexpr owned_list TUTORIALS{"tutorial", "idx", "rowid", 1};
inline constexpr owned_list MISSIONS{"mission", "idx, level, value", "idx", 3};
inline constexpr owned_list DAILY_MISSIONS{"mission_daily", "idx, value, taken", "idx", 3};
// The heroes placed in the party and joker slots of each scene's sets (in
// the order placed), and each scene's current set.
inline constexpr owned_list PARTY{"party", "scene, party_set, slot, hero", "rowid", 4};
inline constexpr owned_list JOKERS{"joker", "scene, party_set, slot, hero", "rowid", 4};
inline constexpr owned_list PARTY_SETS{"party_current", "scene, party_set", "scene", 2};
// The guild team the player joined and its grade (-1 and -1: none).
inline constexpr owned_list GUILD_TEAM{"guild_team", "team, grade", "rowid", 2};
// Heroes in the order they were added, as the client's store keeps them.
inline constexpr owned_list HEROES{
    "hero", "idx, exp, star, awakening, transcendence, gold_awakening, card, injury, is_new", "rowid", 9};
inline constexpr owned_list HERO_REVIEWS{"hero_review", "hero, uid, name, score, likes, unlikes, text, time",
                                         "hero, time DESC", 8};
inline constexpr owned_list SOLDIER_INVENTORY{"soldier_inventory", "count", "rowid", 1};
inline constexpr owned_list SOLDIERS{"soldier",
                                     "inven, kind, exp, cost, locked, atk, atk_inc, def, def_inc, s_atk, s_atk_inc, "
                                     "s_def, s_def_inc, hp, hp_inc, transcendence",
                                     "inven", 16};
// A hero's soldier slots in a scene: the soldier (-1 none) and its cell.
inline constexpr owned_list SOLDIER_SLOTS{"soldier_slot", "scene, hero, slot, inven, pos", "scene, hero, slot", 5};
// The player's own like or unlike of a review, by its author.
inline constexpr owned_list HERO_REVIEW_LIKES{"hero_review_like", "hero, review_uid, type", "hero, review_uid", 3};
// The card slots, the cards (inventory, catalogue index, level, failed
// reinforcements, lock, new flag) with the ability or the summoner ratios
// each rolled (reals kept as the client wrote them), and the decks: the card
// in each slot of a scene's set, and each scene's current set.
inline constexpr owned_list CARD_INVENTORY{"card_inventory", "count", "rowid", 1};
inline constexpr owned_list CARDS{"card", "inven, idx, level, fails, locked, is_new", "inven", 6};
inline constexpr owned_list CARD_ABILITIES{
    "card_ability", "inven, list_idx, ability, ratio, probability, duration, cooltime", "inven", 7};
inline constexpr owned_list CARD_SUMMONERS{"card_summoner", "inven, atk, def, s_atk, s_def, hp", "inven", 6};
inline constexpr owned_list DECKS{"card_deck", "scene, card_set, slot, inven", "scene, card_set, slot", 4};
inline constexpr owned_list DECK_SETS{"card_deck_current", "scene, card_set", "scene", 2};
// The tactics rules the player changed: the type at one order of a hero's
// action in a battle scene (every other order keeps its default).
inline constexpr owned_list TACTICS{"tactics", "scene, hero, action, ord, type", "scene, hero, action, ord", 5};
// The object-making jobs (recipe, makes done, make maximum, seconds of the
// period left, -999999999 for no time limit, new flag; in the order got)
// and the equipment items placed in each job's ingredient slots. A job's
// seconds left now are the seconds kept less the whole seconds since they
// were set, never below 0.
inline constexpr owned_list OBJ_MAKE{
    "obj_make", "idx, count, count_max, remain_sec, is_new", "rowid", 5,
    "idx, count, count_max, CASE WHEN remain_sec = -999999999 OR remain_sec < 1 THEN remain_sec ELSE "
    "max(remain_sec - (CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER) - counted_ms) / 1000, 0) END, "
    "is_new"};
inline constexpr owned_list OBJ_MAKE_SLOTS{"obj_make_slot", "idx, slot, inven", "idx, slot", 3};
// The idle stay: the stage held (-1 none) and the seconds away, which are
// the seconds kept plus the whole seconds since they were set.
inline constexpr owned_list OFFLINE_MODE{
    "offline_mode", "stage, seconds", "rowid", 2,
    "stage, CASE WHEN stage < 0 THEN seconds ELSE "
    "seconds + (CAST((julianday('now') - 2440587.5) * 86400000 AS INTEGER) - set_ms) / 1000 END"};
// The shop's packages bought (the UTC day of the last buy says whether the
// count stands in the package's current day, week or month) and the period
// packages owned with the day each has reached.
inline constexpr owned_list PURCHASES{"purchase", "product, count", "rowid", 2};
inline constexpr owned_list GOODS_PERIODS{"goods_period", "type, flag, day, last_day", "type", 4};
// The trophies owned and their levels, in the order they were got.
inline constexpr owned_list TROPHIES{"trophy", "idx, lv", "rowid", 2};
// The reward box slots and the boxes held: slot, grade, the wait in seconds
// from the time the box came (999999: none; answered as what is left of it,
// in whole seconds since that time, kept to the millisecond) and the opened
// flag, until the client cleans the opened ones away.
inline constexpr owned_list REWARD_BOX_INVENTORY{"reward_box_inventory", "count", "rowid", 1};
inline constexpr owned_list REWARD_BOXES{
    "reward_box", "inven, idx, cooltime, received", "inven", 4,
    "inven, idx, CASE WHEN cooltime = 999999 THEN 999999 "
    "ELSE max(0, cooltime - CAST(julianday('now') * 86400 - added_at AS INTEGER)) END, received"};
// Each dungeon's reached level, last played level and clear count; its free
// keys with the keys each reset gives back; the shared entry count, its
// maximum and the times (seconds since the epoch) the current refill began
// and the free keys reset next.
inline constexpr owned_list DUNGEONS{"dungeon", "scene, lv, last_lv, clear_count", "rowid", 4};
inline constexpr owned_list DUNGEON_KEYS{"dungeon_key", "scene, keys, daily", "scene", 3};
inline constexpr owned_list DUNGEON_ENTRIES{"dungeon_entry", "count, max_count, refilled_at, keys_reset_at", "rowid", 4};
// The player's level on each dark eye stage, and the period's state: its
// stage (-1 none yet), best clear seconds (-1 none), reward taken, the times
// the period ends and resets, and the lengths a reset starts them with.
inline constexpr owned_list DARK_EYE{"dark_eye", "scene, lv", "scene", 2};
inline constexpr owned_list DARK_EYE_PERIOD{
    "dark_eye_period", "play_scene, best_sec, taken, period_ends_at, resets_at, period_sec, reset_sec", "rowid", 7};
// The tower: the current and best floors, the returns made, the time the
// next free return is ready, and the best floor's ranking record (the party
// shown or not, its seven heroes '|'-joined).
// The guild regions the player holds and the time (seconds since the epoch)
// each began gathering its reward.
inline constexpr owned_list GUILD_REGIONS{"guild_region", "stage, gathered_from", "stage", 2};
// The coupons the player used, and each one's type.
inline constexpr owned_list COUPONS{"coupon_used", "code, type", "rowid", 2};
inline constexpr owned_list TOWER{"tower", "current, best, returns, return_ready_at, shown, party", "rowid", 6};
}  // namespace lists

// A list seeded from a request's own fixture: the rows of the answer's list
// at `position` (0-based, after "0|1").
struct request_seed {
  std::string_view request;
  size_t position;
  const owned_list* list;
};
inline constexpr std::array<request_seed, 3> REQUEST_SEEDS = {{
    {"purchase_info_get_req", 1, &lists::PURCHASES},
    {"goods_period_refresh_req", 0, &lists::GOODS_PERIODS},
    {"goods_period_refresh_req", 1, &lists::GOODS_PERIODS},
}};

// Whose game a new database starts with: the fixtures' returning player, or
// a player who has just made an account (the "_new_player" fixtures where
// they exist, otherwise nothing owned).
enum class player_seed { returning_player, new_player };

// Days since the epoch, in UTC: the day the attendance and the daily missions turn on.
int64_t utc_day();
// Seconds since the epoch: the clock of the refills, cooldowns and periods.
int64_t now_seconds();

class player_db;
// Seeds the lists of an area from fixtures of its own (not the basic-info download).
struct fixture_seed {
  const owned_list* list;  // seeded again when its table is new
  void (*seed)(player_db& io_db);
};
void seed_dungeons(player_db& io_db);
void seed_dark_eye(player_db& io_db);
void seed_tower(player_db& io_db);
void seed_obj_make(player_db& io_db);
void seed_guild_regions(player_db& io_db);

// Raised for a file that should hold a game and holds none: seeding it would
// put the fixtures' game over what an earlier run left (its log lost, or the
// file emptied).
struct no_game_error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// How a database is taken when opened.
enum class open_mode {
  seed_if_new,    // seeded unless it holds a game
  game_expected,  // a file an earlier run left: one without a game is refused
  reseed,         // seeded again whatever it holds
};

class player_db {
 public:
  // Opens the database at `in_path` (empty: in memory) and seeds it from
  // `in_fixtures_dir` as `in_mode` says. A file whose pages are damaged
  // raises sqlite_error, a file expected to hold a game and holding none
  // no_game_error; neither writes a byte.
  player_db(const std::string& in_path, std::string in_fixtures_dir,
            player_seed in_seed = player_seed::returning_player, open_mode in_mode = open_mode::seed_if_new);

  // Back to the fixtures' player: every table emptied and seeded again.
  void reseed();
  // Leaves every commit in the main file (the log emptied): at a clean stop.
  void checkpoint();

  // The list's rows as answer fields, each row's fields and the closing
  // "end", '|'-joined ("end" alone for no rows); `in_where` filters (SQL,
  // with `?` bound to `in_values`).
  template <class... Values>
  std::string rows(const owned_list& in_list, std::string_view in_where = {}, const Values&... in_values) {
    return selected_rows(select_sql(in_list, in_where), in_list.width, in_values...);
  }
  // The rows of any select of `in_width` columns, joined the same way.
  template <class... Values>
  std::string selected_rows(const std::string& in_sql, int in_width, const Values&... in_values) {
    sqlite_statement& select = db_.prepare(in_sql);
    select.bind(in_values...);
    return joined_rows(select, in_width);
  }
  // The number of rows of a table.
  int64_t row_count(std::string_view in_table);
  // One number of a table's first row (a table of one row); nothing without a row.
  std::optional<int64_t> first_value(std::string_view in_table, std::string_view in_column);
  // One number of the row whose `in_key_column` is `in_key`; nothing without that row.
  std::optional<int64_t> value_of(std::string_view in_table, std::string_view in_column,
                                  std::string_view in_key_column, int64_t in_key);
  // Adds one row (its fields in wire order), replacing a row of the same key.
  void put(const owned_list& in_list, const std::vector<std::string>& in_fields);

  // The player's value of a kept setting (nickname, attendance, ...), or "".
  std::string meta(std::string_view in_key);
  void set_meta(std::string_view in_key, std::string_view in_value);
  // The idle stay held now counts that many seconds more away, as though
  // the player had been gone so much longer (none held: nothing changes).
  void add_stay_seconds(int64_t in_seconds);

  // Changes whenever another connection committed a change; this
  // connection's own writes are counted by `db().write_count`.
  uint64_t others_version();

  // The lists of the basic-info download: each owned list with the write
  // count of its table it was selected at, and the fixture's other lists. A
  // download selects again only a list whose table was written since (all
  // of them after another connection's commit). The fixture, and the lists
  // that run with the clock, change only by whole seconds, so they are read
  // again in each new second. The answer made from them is kept too: a
  // download in the same second with no write since answers it as it is.
  struct list_cache {
    uint64_t others_version = UINT64_MAX;
    uint64_t writes = UINT64_MAX;
    int64_t second = -1;
    std::vector<std::string> texts;
    std::vector<uint64_t> table_writes;
    std::vector<const uint64_t*> table_counts;  // each owned list's table's count
    std::string answer;
  };
  list_cache& basic_info_cache() { return basic_info_cache_; }

  sqlite_db& db() { return db_; }
  const std::string& fixtures_dir() const { return fixtures_dir_; }
  // The fixture this player's seed reads for a request ("" when it has none).
  std::string seed_fixture(std::string_view in_name) const;

 private:
  static std::string select_sql(const owned_list& in_list, std::string_view in_where);
  static std::string joined_rows(sqlite_statement& in_select, int in_width);
  void create_tables();
  // Seeded once, so a game is there.
  bool holds_game();
  void seed();
  // The owned lists' tables a database made by an earlier server lacks, and
  // those lists seeded from the fixtures once made, so an older game keeps
  // what it had and gains what it did not keep yet.
  std::vector<std::string_view> missing_tables();
  void seed_added(const std::vector<std::string_view>& in_tables);
  // The equipment making experience the fixtures' player has reached.
  void seed_making_experience();
  // The lists of REQUEST_SEEDS, those of `in_tables` only when it names any.
  void seed_from_requests(const std::vector<std::string_view>& in_tables);
  // The heroes a seeded review page belongs to: the one it names, or every owned hero for a page of the hero asked.
  std::vector<std::string> review_page_heroes(const std::string& in_named);

  sqlite_db db_;
  std::string fixtures_dir_;
  player_seed seed_;
  list_cache basic_info_cache_;
};

}  // namespace devserver
