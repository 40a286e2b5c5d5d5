/*
 * Finds a request by name in one table joined from the areas' lists, runs its handler on the
 * player database and turns the outcome into an answer. Handlers and helpers report a refusal by
 * marking the shared form reader, so the body a handler returns counts only if the form is still
 * ok afterwards, and a writing request commits only then. The rest is what handlers share: goods
 * sums, mail, slot growth and parsers of '|' and ',' texts. These helpers may leave writes behind
 * when they refuse, and rely on the uncommitted transaction to drop them.
 */
#include "devserver/player_requests.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <unordered_map>

namespace devserver {
namespace {

// Every request the database owns, by name: each request the server gets
// looks its name up among some hundred and fifty.
const std::unordered_map<std::string_view, const db_request*>& all_requests() {
  // Built on the first call. The keys are views and the values pointers into the areas' own lists,
  // so those lists must outlive the table and stay unchanged once it is built.
  static const std::unordered_map<std::string_view, const db_request*> table = [] {
    std::unordered_map<std::string_view, const db_request*> out;
    // The area functions return references, so this gathers the addresses of their lists without
    // copying. On a duplicate name emplace keeps the first, so the area listed earlier here wins.
    for (const auto* area : {&equipment_db_requests(), &progress_db_requests(), &hero_db_requests(),
                              &soldier_db_requests(), &mission_db_requests(),
                              &party_db_requests(), &card_db_requests(), &tactics_db_requests(),
                              &craft_db_requests(), &stay_db_requests(), &injury_db_requests(),
                              &shop_db_requests(), &trophy_db_requests(), &reward_box_db_requests(),
                              &ad_db_requests(), &dungeon_db_requests(), &dark_eye_db_requests(),
                              &tower_db_requests(), &nickname_db_requests(),
                              &guild_region_db_requests(), &coupon_db_requests()})
      for (const db_request& request : *area) out.emplace(request.name, &request);
    return out;
  }();
  return table;
}

const db_request* find_db_request(std::string_view in_name) {
  const auto it = all_requests().find(in_name);
  return it == all_requests().end() ? nullptr : it->second;
}

// Runs the handler, in a write transaction for an effect.
db_answer run(const db_request& in_request, player_db& in_db, const std::vector<form_field>& in_fields,
              const std::function<std::string()>& in_fixture, std::string_view in_nickname, std::string_view in_uid) {
  form_reader form(in_fields);
  request_context context{in_request.name, in_db, form, in_fixture, in_nickname, in_uid};
  // A read needs no transaction. Its body is built in full and then dropped for the failure form
  // if any field was refused on the way.
  if (!in_request.writes) {
    std::string body = in_request.answer(context);
    in_db.db().reset_all();
    if (form.ok()) return db_answer{std::move(body), {}};
    return db_answer{std::string(in_request.failure), form.problem()};
  }
  sqlite_transaction transaction(in_db.db());
  std::string body = in_request.answer(context);
  // Lookups such as goods_amount stop on their first row without finishing the statement, so
  // statements are reset before the transaction ends.
  in_db.db().reset_all();
  // Leaving without the commit undoes whatever the handler wrote before or after the refusal.
  if (!form.ok()) return db_answer{std::string(in_request.failure), form.problem()};
  transaction.commit();
  return db_answer{std::move(body), {}};
}

}  // namespace

std::optional<db_answer> answer_from_db(player_db& in_db, std::string_view in_name,
                                        const std::vector<form_field>& in_fields,
                                        const std::function<std::string()>& in_fixture,
                                        std::string_view in_nickname, std::string_view in_uid) {
  const db_request* request = find_db_request(in_name);
  // Nothing means that the database does not own the name; a refused request still gets an answer,
  // with its refusal filled in.
  if (!request) return std::nullopt;
  // Only database errors become a failure form here; any other exception passes on to the caller.
  try {
    return run(*request, in_db, in_fields, in_fixture, in_nickname, in_uid);
  } catch (const sqlite_error& error) {
    // The transaction rolled back as it was left: nothing written.
    in_db.db().reset_all();
    return db_answer{std::string(request->failure), std::string("database error: ") + error.what()};
  }
}

int64_t seconds_to_next_utc_day() {
  const auto now = std::chrono::system_clock::now();
  // The system clock counts in UTC, so flooring to days gives the last UTC midnight. At 23:59:30
  // the result is 30, at midnight exactly it is 86400, and in the last fraction of a second it is
  // cut to 0.
  const auto next = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
  return std::chrono::duration_cast<std::chrono::seconds>(next - now).count();
}

bool is_db_read(std::string_view in_name) {
  const db_request* request = find_db_request(in_name);
  // False for an unknown name as well as for a writing request.
  return request && !request->writes;
}

bool is_counted_reward(int64_t in_type) {
  // Goods, free tickets, analysis, keys, materials, flags, the one-more pick,
  // soul stones and dungeon keys.
  static constexpr std::array<int64_t, 14> COUNTED = {0, 2, 4, 6, 10, 12, 13, 14, 15, 16, 18, 21, 24, 25};
  for (int64_t type : COUNTED)
    if (type == in_type) return true;
  return false;
}

int64_t goods_amount(player_db& in_db, int64_t in_type, int64_t in_index) {
  sqlite_statement& select = in_db.db().prepare("SELECT value FROM goods WHERE type = ? AND idx = ?");
  select.bind(in_type, in_index);
  // Goods without a row count as 0 held.
  return select.step() ? select.int_at(0) : 0;
}

void add_goods(request_context& in_context, int64_t in_type, int64_t in_index, int64_t in_amount) {
  const int64_t held = goods_amount(in_context.db, in_type, in_index);
  // Compares with the room left: holding 2147483600 leaves 47, so 47 more fits and 48 is refused.
  // A negative amount passes this check with no lower bound, which is why takes go through
  // take_goods.
  if (in_amount > MAX_GOODS - held) {
    in_context.form.refuse("goods " + std::to_string(in_type) + "/" + std::to_string(in_index) + ": holds " +
                           std::to_string(held) + ", " + std::to_string(in_amount) + " more would pass " +
                           std::to_string(MAX_GOODS));
    return;
  }
  in_context.db.db()
      .prepare(
          "INSERT INTO goods(type, idx, value) VALUES(?, ?, ?) "
          "ON CONFLICT(type, idx) DO UPDATE SET value = value + excluded.value")
      .bind(in_type, in_index, in_amount)
      .run();
}

void take_goods(request_context& in_context, int64_t in_type, int64_t in_index, int64_t in_amount) {
  const int64_t held = goods_amount(in_context.db, in_type, in_index);
  if (held < in_amount) {
    in_context.form.refuse("goods " + std::to_string(in_type) + "/" + std::to_string(in_index) + ": holds " +
                           std::to_string(held) + ", needs " + std::to_string(in_amount));
    return;
  }
  // The check above keeps the sum from falling below 0. Taking 0 of goods without a row leaves a
  // row of 0.
  add_goods(in_context, in_type, in_index, -in_amount);
}

void mail_reward(player_db& in_db, const goods_row& in_reward) {
  in_db.db()
      .prepare(
          "INSERT INTO mail(no, type, reward_type, reward_idx, reward_value) "
          "SELECT coalesce(max(no), 0) + 1, 0, ?, ?, ? FROM mail")
      .bind(in_reward.type, in_reward.index, in_reward.value)
      .run();
}

std::string grow_slots(request_context& in_context, const slot_growth& in_growth) {
  if (in_growth.size >= in_growth.max) {
    in_context.form.refuse(std::string(in_growth.what) + " at its largest");
    return {};
  }
  // The payment comes before the growth, and the check below stops when the stones do not suffice.
  if (in_growth.price > 0) take_goods(in_context, 0, 1, in_growth.price);  // star stones
  if (!in_context.form.ok()) return {};
  // The last step may be a partial one at the full price: size 95, step 10 and max 100 give 100.
  const int64_t grown = std::min(in_growth.size + in_growth.step, in_growth.max);
  // The list holds one row, so the old count goes before the new one is put.
  in_context.db.db().exec("DELETE FROM " + std::string(in_growth.list.table));
  in_context.db.put(in_growth.list, {std::to_string(grown)});
  return "0|1|" + std::to_string(grown);
}

std::optional<std::vector<int64_t>> row_numbers(const std::vector<std::string>& in_parts, size_t in_count) {
  // Only the count and the number form are checked; negative values pass and are the caller's to
  // judge.
  if (in_parts.size() != in_count) return std::nullopt;
  std::vector<int64_t> out;
  for (size_t at = 0; at < in_count; ++at) {
    const std::optional<int64_t> value = parse_number(in_parts[at]);
    if (!value) return std::nullopt;
    out.push_back(*value);
  }
  return out;
}

std::vector<std::vector<int64_t>> read_number_rows(request_context& in_context, std::string_view in_field,
                                                   const std::string& in_text, size_t in_width) {
  std::vector<std::vector<int64_t>> out;
  for (const std::string& entry : split_text(in_text, ',')) {
    std::optional<std::vector<int64_t>> parts = row_numbers(split_text(entry, '|'), in_width);
    // With width 2, "3|5,4|6" gives {3,5} and {4,6}, while "3|5|1" or "3|-5" refuses the whole
    // text, rows already read included.
    if (!parts || std::any_of(parts->begin(), parts->end(), [](int64_t in_value) { return in_value < 0; })) {
      in_context.form.refuse("field \"" + std::string(in_field) + "\" malformed: " + in_text);
      return {};
    }
    out.push_back(std::move(*parts));
  }
  return out;
}

goods_row read_goods(form_reader& in_form, std::string_view in_type, std::string_view in_index,
                     std::string_view in_value, int64_t in_min_value) {
  goods_row out{};
  // All three fields are read even if one is bad, so callers check the form before they use the
  // result.
  out.type = in_form.number(in_type, 0, REWARD_TYPE_MAX);
  out.index = in_form.number(in_index, 0, MAX_INDEX);
  out.value = in_form.number(in_value, in_min_value, MAX_AMOUNT);
  return out;
}

goods_row read_price(form_reader& in_form) { return read_goods(in_form, "goods_type", "goods_index", "goods_value", 1); }

std::string goods_kind_answer(const goods_row& in_goods) {
  return "0|1|" + std::to_string(in_goods.type) + "|" + std::to_string(in_goods.index);
}

std::vector<goods_row> read_goods_rows(request_context& in_context, std::string_view in_field,
                                       const std::string& in_text, int64_t in_min_value) {
  std::vector<goods_row> out;
  for (const std::string& reward : split_text(in_text, ',')) {
    const std::vector<std::string> parts = split_text(reward, '|');
    std::optional<int64_t> type, index, value;
    // With any other number of parts the three values stay empty, and the check below refuses the
    // row together with the unparsable ones.
    if (parts.size() == 3) {
      type = parse_number(parts[0]);
      index = parse_number(parts[1]);
      value = parse_number(parts[2]);
    }
    if (!type || !index || !value || *type < 0 || *index < 0 || *value < in_min_value || *value > MAX_AMOUNT) {
      in_context.form.refuse("field \"" + std::string(in_field) + "\" malformed: " + in_text);
      return {};
    }
    out.push_back({*type, *index, *value});
  }
  return out;
}

void add_reward_text(request_context& in_context, std::string_view in_field, const std::string& in_text) {
  // A malformed text yields no rows, so the loop adds nothing. Rewards of uncounted types are
  // passed over without a refusal.
  for (const goods_row& row : read_goods_rows(in_context, in_field, in_text, 1))
    if (is_counted_reward(row.type)) add_goods(in_context, row.type, row.index, row.value);
}

void take_goods_text(request_context& in_context, std::string_view in_field, const std::string& in_text) {
  // Costs of 0 are allowed. Each take sees the balance the last one left: with 10 held,
  // "0|1|6,0|1|6" leaves 4 and then refuses the second row.
  for (const goods_row& row : read_goods_rows(in_context, in_field, in_text, 0))
    if (in_context.form.ok()) take_goods(in_context, row.type, row.index, row.value);
}

}  // namespace devserver
