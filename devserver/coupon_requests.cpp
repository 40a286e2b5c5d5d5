// Coupons: a code of the server's coupon list, of a type whose expiration
// date has not passed, is used once by the player and sends each reward of
// its type to the mail box as a letter. The codes are `coupon_rows.txt`
// ("code|type" rows), the types and their rewards the operator tool's own
// lists (`coupon_type_get_req.txt`: type, name, use rule, expiration date;
// `coupon_reward_get_req.txt`: reward, type, reward type, index, value).
#include <ctime>

#include "devserver/answer_lists.h"
#include "devserver/answer_writer.h"
#include "devserver/player_requests.h"

namespace devserver {
namespace {

// The answers of a coupon's use.
constexpr const char* USED = "0|1";
constexpr const char* NOT_EXIST = "0|2";
constexpr const char* DATE_OVER = "0|4";
constexpr const char* ALREADY_USED = "0|5";
constexpr const char* ALREADY_USED_TYPE = "0|6";
// The use rule that lets a player use one coupon of the type only.
constexpr const char* SAME_TYPE_ONCE = "1";

// The rows of width `in_width` of a server list's first list.
std::vector<std::vector<std::string>> list_rows(const player_db& in_db, std::string_view in_name, size_t in_width) {
  const answer_lists answer = split_answer(load_fixture(in_db.fixtures_dir(), in_name).value_or(""), 2);
  return answer.lists.empty() ? std::vector<std::vector<std::string>>{} : rows_of(answer.lists[0], in_width);
}

std::optional<std::vector<std::string>> row_with(const std::vector<std::vector<std::string>>& in_rows, size_t in_at,
                                                 const std::string& in_value) {
  for (const std::vector<std::string>& row : in_rows)
    if (row[in_at] == in_value) return row;
  return std::nullopt;
}

// Today in UTC as "YYYY-MM-DD", which orders as the expiration dates do.
std::string utc_date() {
  const std::time_t now = std::time(nullptr);
  std::tm day{};
  gmtime_r(&now, &day);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &day);
  return text;
}

std::string coupon_use(request_context& in_context) {
  const std::string code = in_context.form.text("coupon");
  if (!in_context.form.ok()) return {};
  player_db& db = in_context.db;
  const std::optional<std::vector<std::string>> coupon = row_with(list_rows(db, "coupon_rows", 2), 0, code);
  const std::optional<std::vector<std::string>> type =
      coupon ? row_with(list_rows(db, "coupon_type_get_req", 4), 0, (*coupon)[1]) : std::nullopt;
  if (!type) return NOT_EXIST;
  if ((*type)[3] < utc_date()) return DATE_OVER;
  sqlite_statement& used = db.db().prepare("SELECT code = ? FROM coupon_used WHERE type = ? ORDER BY code = ? DESC");
  used.bind(code, (*type)[0], code);
  if (used.step()) {
    if (used.int_at(0) == 1) return ALREADY_USED;
    if ((*type)[2] == SAME_TYPE_ONCE) return ALREADY_USED_TYPE;
  }
  used.reset();
  db.put(lists::COUPONS, {code, (*type)[0]});
  for (const std::vector<std::string>& reward : list_rows(db, "coupon_reward_get_req", 5)) {
    const std::optional<std::vector<int64_t>> numbers = row_numbers(reward, 5);
    if (numbers && reward[1] == (*type)[0]) mail_reward(db, {(*numbers)[2], (*numbers)[3], (*numbers)[4]});
  }
  return USED;
}

}  // namespace

const std::vector<db_request>& coupon_db_requests() {
  static const std::vector<db_request> table = {
      {"coupon_use_req", &coupon_use, true},
  };
  return table;
}

}  // namespace devserver
