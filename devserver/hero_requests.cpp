// The hero requests of the player database: picks and gifts, experience,
// the four growth steps, the client's push of its record, the new flag, the
// compose of duplicate cards and the reviews.
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t STAR_MAX = 5, AWAKENING_MAX = 2, TRANSCENDENCE_MAX = 4, GOLD_AWAKENING_MAX = 10;
constexpr int64_t LIKE_TYPE_MAX = 2;  // none, like, unlike
constexpr int64_t REVIEW_SCORE_MAX = 5;
constexpr int64_t REVIEW_PAGE_MAX = 100;

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

// The hero's column, or nothing when the player does not own him.
std::optional<int64_t> hero_value(player_db& in_db, int64_t in_hero, std::string_view in_column) {
  return in_db.value_of("hero", in_column, "idx", in_hero);
}

// The hero's index field, refused when the player does not own him.
int64_t owned_hero(request_context& in_context) {
  const int64_t hero = in_context.form.number("idx", 0, MAX_INDEX);
  if (in_context.form.ok() && !hero_value(in_context.db, hero, "idx"))
    in_context.form.refuse("hero " + text_of(hero) + " not owned");
  return hero;
}

void set_hero(player_db& in_db, int64_t in_hero, std::string_view in_column, int64_t in_value) {
  in_db.db().prepare("UPDATE hero SET " + std::string(in_column) + " = ? WHERE idx = ?").bind(in_value, in_hero).run();
}

// A hero the player gets: an owned one gains a duplicate card, a new one
// starts at star 1 with nothing else, marked new.
void give_hero(player_db& in_db, int64_t in_hero) {
  in_db.db()
      .prepare(
          "INSERT INTO hero(idx, exp, star, awakening, transcendence, gold_awakening, card, injury, is_new) "
          "VALUES(?, 0, 1, 0, 0, 0, 0, 0, 1) ON CONFLICT(idx) DO UPDATE SET card = card + 1")
      .bind(in_hero)
      .run();
}

std::string hero_get(request_context& in_context) { return "0|1|" + in_context.db.rows(lists::HEROES); }

// The pick's price (goods, or a free ticket of its pick type) comes off the goods.
std::string hero_pick(request_context& in_context) {
  form_reader& form = in_context.form;
  const goods_row price = read_price(form);
  const std::vector<int64_t> heroes = form.numbers("hero_list", 0, MAX_INDEX);
  if (form.ok()) take_goods(in_context, price.type, price.index, price.value);
  if (!form.ok()) return {};
  for (int64_t hero : heroes) give_hero(in_context.db, hero);
  return goods_kind_answer(price);
}

std::string hero_add(request_context& in_context) {
  const int64_t hero = in_context.form.number("idx", 0, MAX_INDEX);
  if (!in_context.form.ok()) return {};
  give_hero(in_context.db, hero);
  return "0|1";
}

// Bought experience: the cost comes off the goods that paid it.
std::string hero_exp_add(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t hero = owned_hero(in_context);
  const int64_t exp = form.number("exp", 1, MAX_AMOUNT);
  const int64_t cost = form.number("cost", 0, MAX_AMOUNT);
  const int64_t type = form.number("goods_type", 0, REWARD_TYPE_MAX);
  const int64_t index = form.number("goods_index", 0, MAX_INDEX);
  if (form.ok() && cost > 0) take_goods(in_context, type, index, cost);
  if (!form.ok()) return {};
  in_context.db.db().prepare("UPDATE hero SET exp = exp + ? WHERE idx = ?").bind(exp, hero).run();
  return "0|1|" + text_of(hero) + "|" + text_of(*hero_value(in_context.db, hero, "exp")) + "|" + text_of(type) + "|" +
         text_of(index);
}

// The client's record wins after a disagreement.
std::string hero_sync(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t hero = owned_hero(in_context);
  const std::array<std::pair<std::string_view, int64_t>, 6> values = {{
      {"exp", form.number("exp", 0, MAX_AMOUNT)},
      {"star", form.number("star", 1, STAR_MAX)},
      {"awakening", form.number("awake", 0, AWAKENING_MAX)},
      {"transcendence", form.number("trans", 0, TRANSCENDENCE_MAX)},
      {"gold_awakening", form.number("g_awake", 0, GOLD_AWAKENING_MAX)},
      {"card", form.number("card", 0, MAX_AMOUNT)},
  }};
  if (!form.ok()) return {};
  for (const auto& [column, value] : values) set_hero(in_context.db, hero, column, value);
  return "0|1";
}

// One growth step: its column and cap, and whether it spends duplicate cards.
struct growth_step {
  std::string_view request, column;
  int64_t max;
  bool spends_cards;
};

constexpr std::array<growth_step, 4> GROWTH_STEPS = {{
    {"hero_star_add_req", "star", STAR_MAX, false},
    {"hero_awakening_add_req", "awakening", AWAKENING_MAX, true},
    {"hero_transcedence_add_req", "transcendence", TRANSCENDENCE_MAX, true},
    {"hero_gold_awakening_add_req", "gold_awakening", GOLD_AWAKENING_MAX, false},
}};

// Raises the step's level by one, below its cap, for the goods of its list
// and (awakening, transcendence) the duplicate cards it needs; answers the
// hero, the new level and, where cards were spent, the cards left.
std::string hero_grow(request_context& in_context) {
  const growth_step* step = nullptr;
  for (const growth_step& each : GROWTH_STEPS)
    if (each.request == in_context.name) step = &each;
  form_reader& form = in_context.form;
  const int64_t hero = owned_hero(in_context);
  const int64_t cards = step->spends_cards ? form.number("need_card", 0, MAX_AMOUNT) : 0;
  const std::string cost = form.text("goods_list");
  if (!form.ok()) return {};
  const int64_t level = *hero_value(in_context.db, hero, step->column);
  const int64_t held = *hero_value(in_context.db, hero, "card");
  if (level >= step->max) form.refuse("hero " + text_of(hero) + " " + std::string(step->column) + " at its cap");
  else if (held < cards) form.refuse("hero " + text_of(hero) + ": holds " + text_of(held) + " cards, needs " + text_of(cards));
  if (form.ok()) take_goods_text(in_context, "goods_list", cost);
  if (!form.ok()) return {};
  set_hero(in_context.db, hero, step->column, level + 1);
  set_hero(in_context.db, hero, "card", held - cards);
  std::string out = "0|1|" + text_of(hero) + "|" + text_of(level + 1);
  return step->spends_cards ? out + "|" + text_of(held - cards) : out;
}

std::string hero_new_set(request_context& in_context) {
  const int64_t hero = owned_hero(in_context);
  if (!in_context.form.ok()) return {};
  set_hero(in_context.db, hero, "is_new", 0);
  return "0|1";
}

// The compose's price and the cards "hero|count,..." it takes, each hero
// holding enough.
std::string hero_compose(request_context& in_context) {
  form_reader& form = in_context.form;
  const goods_row price = read_price(form);
  const std::string list = form.text("card_list");
  std::vector<std::pair<int64_t, int64_t>> spent;
  for (const std::string& entry : split_text(list, ',')) {
    const std::vector<std::string> parts = split_text(entry, '|');
    const std::optional<int64_t> hero = parts.size() == 2 ? parse_number(parts[0]) : std::nullopt;
    const std::optional<int64_t> count = parts.size() == 2 ? parse_number(parts[1]) : std::nullopt;
    if (!hero || !count || *count < 1) {
      form.refuse("field \"card_list\" malformed: " + list);
      return {};
    }
    const int64_t held = hero_value(in_context.db, *hero, "card").value_or(0);
    if (held < *count) {
      form.refuse("hero " + text_of(*hero) + ": holds " + text_of(held) + " cards, needs " + text_of(*count));
      return {};
    }
    spent.emplace_back(*hero, held - *count);
  }
  if (form.ok()) take_goods(in_context, price.type, price.index, price.value);
  if (!form.ok()) return {};
  for (const auto& [hero, left] : spent) set_hero(in_context.db, hero, "card", left);
  return "0|1";
}

// Now as the reviews' time texts stand, in UTC: they sort as they read.
std::string now_text() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

// The player's review of a hero, replacing his earlier one (and its likes).
std::string review_set(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t hero = form.number("idx", 0, MAX_INDEX);
  const int64_t score = form.number("score", 1, REVIEW_SCORE_MAX);
  const std::string text = form.text("str");
  const std::string uid = form.text("uid");
  // A bar would cut the review's row in the answers.
  if (form.ok() && text.find('|') != std::string::npos) form.refuse("field \"str\" holds a '|'");
  if (!form.ok()) return {};
  in_context.db.put(lists::HERO_REVIEWS, {text_of(hero), uid, std::string(in_context.nickname), text_of(score), "0",
                                          "0", text, now_text()});
  return "0|1";
}

// A page of reviews older than the cursor, newest first, then the player's
// likes of that hero's reviews.
std::string review_get(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t hero = form.number("idx", 0, MAX_INDEX);
  const std::string before = form.text("str_time");
  const int64_t limit = form.number("limit", 1, REVIEW_PAGE_MAX);
  if (!form.ok()) return {};
  player_db& db = in_context.db;
  return "0|1|" + text_of(hero) + "|" +
         db.selected_rows("SELECT uid, name, score, likes, unlikes, text, time FROM hero_review WHERE hero = ? AND "
                          "time < ? ORDER BY time DESC, rowid LIMIT ?",
                          7, hero, before, limit) +
         "|" + db.selected_rows("SELECT review_uid, type FROM hero_review_like WHERE hero = ? ORDER BY rowid", 2, hero);
}

// The player's like type of a review: the counts follow the change.
std::string review_like_set(request_context& in_context) {
  form_reader& form = in_context.form;
  const std::string author = form.text("review_uid");
  const int64_t hero = form.number("idx", 0, MAX_INDEX);
  const int64_t type = form.number("type", 0, LIKE_TYPE_MAX);
  if (!form.ok()) return {};
  sqlite_db& db = in_context.db.db();
  sqlite_statement& review = db.prepare("SELECT 1 FROM hero_review WHERE hero = ? AND uid = ?");
  review.bind(hero, author);
  if (!review.step()) {
    form.refuse("review of hero " + text_of(hero) + " by " + author + " not found");
    return {};
  }
  sqlite_statement& mine = db.prepare("SELECT type FROM hero_review_like WHERE hero = ? AND review_uid = ?");
  mine.bind(hero, author);
  const int64_t before = mine.step() ? mine.int_at(0) : 0;
  db.prepare(
        "UPDATE hero_review SET likes = likes + (? = 1) - (? = 1), unlikes = unlikes + (? = 2) - (? = 2) "
        "WHERE hero = ? AND uid = ?")
      .bind(type, before, type, before, hero, author)
      .run();
  in_context.db.put(lists::HERO_REVIEW_LIKES, {text_of(hero), author, text_of(type)});
  return "0|1";
}

// The reviews' average score; a hero without reviews has the fixture's.
std::string review_score_get(request_context& in_context) {
  const int64_t hero = in_context.form.number("idx", 0, MAX_INDEX);
  if (!in_context.form.ok()) return {};
  sqlite_statement& average = in_context.db.db().prepare("SELECT count(*), avg(score) FROM hero_review WHERE hero = ?");
  average.bind(hero);
  average.step();
  if (average.int_at(0) == 0) return in_context.fixture();
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::stod(average.text_at(1)));
  std::string score = text;
  while (score.back() == '0') score.pop_back();
  if (score.back() == '.') score.pop_back();
  return "0|1|" + text_of(hero) + "|" + score;
}

}  // namespace

const std::vector<db_request>& hero_db_requests() {
  static const std::vector<db_request> table = [] {
    std::vector<db_request> out = {
        {"hero_get4_req", &hero_get, false},
        {"hero_pick2_req", &hero_pick, true},
        {"hero_add_req", &hero_add, true},
        {"hero_exp_add_req", &hero_exp_add, true},
        {"hero_sync2_req", &hero_sync, true},
        {"hero_new_set_req", &hero_new_set, true},
        {"hero_compose_req", &hero_compose, true},
        {"hero_review_set_req", &review_set, true},
        {"hero_review_get_req", &review_get, false},
        {"hero_review_like_set_req", &review_like_set, true},
        {"hero_review_score_get_req", &review_score_get, false},
    };
    for (const growth_step& step : GROWTH_STEPS) out.push_back({step.request, &hero_grow, true});
    return out;
  }();
  return table;
}

}  // namespace devserver
