// The shop requests of the player database: gold bought with the shop row's
// currency, the free packages (counted in their day, week or month, their
// rewards by mail), the buy counts with the reset countdowns, and the period
// packages, which turn one day a UTC day and mail that day's rewards.
#include <array>
#include <chrono>

#include "devserver/answer_lists.h"
#include "devserver/answer_writer.h"
#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t GOLD_CATEGORY = 2;
constexpr int64_t GOODS = 0, GOLD = 0;

// One row of the server's shop table ("shop_rows" among the fixtures, the
// client's shop table as the server holds it).
struct shop_row {
  int64_t category, goods_type, cost, value;
};

std::optional<shop_row> find_shop_row(player_db& in_db, int64_t in_index) {
  const answer_lists table = split_answer(load_fixture(in_db.fixtures_dir(), "shop_rows").value_or(""), 2);
  if (table.lists.empty()) return std::nullopt;
  for (const std::vector<std::string>& row : rows_of(table.lists.front(), 5)) {
    const std::optional<std::vector<int64_t>> numbers = row_numbers(row, 5);
    if (numbers && (*numbers)[0] == in_index) return shop_row{(*numbers)[1], (*numbers)[2], (*numbers)[3], (*numbers)[4]};
  }
  return std::nullopt;
}

// The row's price off its currency, its value in gold.
std::string purchase_gold(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t index = form.number("index", 0, MAX_INDEX);
  if (!form.ok()) return {};
  const std::optional<shop_row> row = find_shop_row(in_context.db, index);
  if (!row) form.refuse("shop row " + std::to_string(index) + " not found");
  else if (row->category != GOLD_CATEGORY) form.refuse("shop row " + std::to_string(index) + " sells no gold");
  if (form.ok()) take_goods(in_context, GOODS, row->goods_type, row->cost);
  if (!form.ok()) return {};
  add_goods(in_context, GOODS, GOLD, row->value);
  return "0|1|" + std::to_string(index);
}

// The UTC days on which the current day, week (from Monday) and month
// began, and the day the next month begins.
struct period_starts {
  int64_t day, week, month, next_month;
};

period_starts current_periods() {
  using namespace std::chrono;
  const sys_days today = floor<days>(system_clock::now());
  const year_month month = year_month_day(today).year() / year_month_day(today).month();
  const int64_t day = today.time_since_epoch().count();
  const auto first_of = [](year_month in_month) {
    return static_cast<int64_t>(sys_days(in_month / 1).time_since_epoch().count());
  };
  return {day, day - (weekday(today).c_encoding() + 6) % 7, first_of(month), first_of(month + months(1))};
}

// The day a package's count began to stand: its day, week or month; any
// other package (the double packs, the period packages) counts for good.
int64_t period_start_of(std::string_view in_product, const period_starts& in_periods) {
  if (in_product.starts_with("daily")) return in_periods.day;
  if (in_product.starts_with("weekly")) return in_periods.week;
  if (in_product.starts_with("monthly")) return in_periods.month;
  return 0;
}

// The package's buy count in its current period.
int64_t standing_count(player_db& in_db, const std::string& in_product, const period_starts& in_periods) {
  sqlite_statement& select = in_db.db().prepare("SELECT count, bought_on FROM purchase WHERE product = ?");
  select.bind(in_product);
  if (!select.step() || select.int_at(1) < period_start_of(in_product, in_periods)) return 0;
  return select.int_at(0);
}

// "0|1|daily|weekly|monthly seconds|end|product|count|...|end": the seconds
// to the next UTC midnight, Monday and first of a month, and the counts
// that stand.
std::string purchase_info_get(request_context& in_context) {
  const period_starts periods = current_periods();
  const int64_t daily = seconds_to_next_utc_day();
  const auto at_day = [&](int64_t in_day) { return std::to_string(daily + (in_day - periods.day - 1) * 86400); };
  std::string out = "0|1|" + std::to_string(daily) + "|" + at_day(periods.week + 7) + "|" +
                    at_day(periods.next_month) + "|end|";
  sqlite_statement& select = in_context.db.db().prepare("SELECT product FROM purchase ORDER BY rowid");
  std::vector<std::string> products;
  while (select.step()) products.push_back(select.text_at(0));
  for (const std::string& product : products)
    if (const int64_t count = standing_count(in_context.db, product, periods); count > 0)
      out += product + "|" + std::to_string(count) + "|";
  return out + "end";
}

// The free packages and their rewards (type, index, amount), as the
// client's catalogue lists them: gold, star stones, rubies, a free hero or
// card pick.
struct free_package {
  std::string_view product;
  std::array<goods_row, 4> rewards;  // value 0: none
};
constexpr std::array<free_package, 3> FREE_PACKAGES = {{
    {"daily1", {{{0, 0, 5000}, {0, 1, 50}, {2, 0, 1}, {}}}},
    {"weekly1", {{{0, 1, 50}, {0, 3, 5}, {10, 0, 1}, {}}}},
    {"monthly1", {{{0, 1, 100}, {0, 3, 10}, {2, 0, 1}, {10, 0, 1}}}},
}};

// Once in its period; the rewards wait in the mail box.
std::string purchase_free(request_context& in_context) {
  const std::string product = in_context.form.text("product_id");
  if (!in_context.form.ok()) return {};
  const free_package* package = nullptr;
  for (const free_package& each : FREE_PACKAGES)
    if (each.product == product) package = &each;
  const period_starts periods = current_periods();
  const int64_t count = package ? standing_count(in_context.db, product, periods) : 0;
  if (!package) in_context.form.refuse("product " + product + " not free");
  else if (count > 0) in_context.form.refuse("product " + product + " bought in this period already");
  if (!in_context.form.ok()) return {};
  in_context.db.db()
      .prepare("INSERT OR REPLACE INTO purchase(product, count, bought_on) VALUES(?, ?, ?)")
      .bind(product, count + 1, periods.day)
      .run();
  for (const goods_row& reward : package->rewards)
    if (reward.value > 0) mail_reward(in_context.db, reward);
  return "0|1|" + product;
}

// Each day's rewards of the two period packages (star stones, rubies).
constexpr std::array<std::array<goods_row, 2>, 2> PERIOD_DAY_REWARDS = {{
    {{{0, 1, 100}, {0, 3, 10}}},
    {{{0, 1, 500}, {0, 3, 50}}},
}};

// The first refresh of a new UTC day moves each owned package one day on
// (flag 1) and mails that day's rewards; any other reports the days as
// they stand (flag 0). A database made before the packages were kept
// gained the fixtures' days today.
std::string goods_period_refresh(request_context& in_context) {
  player_db& db = in_context.db;
  db.db().exec("UPDATE goods_period SET flag = 0");
  const std::string turned_on = db.meta("period_turned_on");
  if (turned_on.empty()) db.set_meta("period_turned_on", std::to_string(utc_day()));
  else if (parse_number(turned_on).value_or(0) < utc_day()) {
    db.set_meta("period_turned_on", std::to_string(utc_day()));
    sqlite_statement& due = db.db().prepare("SELECT type FROM goods_period WHERE type IN (1, 2) AND day < last_day");
    std::vector<int64_t> types;
    while (due.step()) types.push_back(due.int_at(0));
    for (int64_t type : types) {
      db.db().prepare("UPDATE goods_period SET day = day + 1, flag = 1 WHERE type = ?").bind(type).run();
      for (const goods_row& reward : PERIOD_DAY_REWARDS[static_cast<size_t>(type - 1)]) mail_reward(db, reward);
    }
  }
  return "0|1|" + db.rows(lists::GOODS_PERIODS, "type = 1") + "|" + db.rows(lists::GOODS_PERIODS, "type = 2") + "|" +
         std::to_string(seconds_to_next_utc_day()) + "|end";
}

}  // namespace

const std::vector<db_request>& shop_db_requests() {
  static const std::vector<db_request> table = {
      {"purchase_gold_req", &purchase_gold, true},
      {"purchase_free_req", &purchase_free, true},
      {"purchase_info_get_req", &purchase_info_get, false},
      {"goods_period_refresh_req", &goods_period_refresh, true},
  };
  return table;
}

}  // namespace devserver
