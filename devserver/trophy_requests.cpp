// The trophy requests of the player database: a trophy bought (for the
// price sent) or received (no price), a level more for its cost, and the
// owned trophies with their levels.
#include "devserver/player_requests.h"

namespace devserver {
namespace {

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

// The price a trophy request names: -1 three times for none (a reward).
goods_row read_trophy_price(form_reader& in_form) {
  goods_row out{};
  out.type = in_form.number("goods_type", -1, REWARD_TYPE_MAX);
  out.index = in_form.number("goods_index", -1, MAX_INDEX);
  out.value = in_form.number("goods_value", -1, MAX_AMOUNT);
  if (in_form.ok() && out.value > 0 && (out.type < 0 || out.index < 0))
    in_form.refuse("price " + text_of(out.value) + " of goods " + text_of(out.type) + "/" + text_of(out.index));
  return out;
}

void pay(request_context& in_context, const goods_row& in_price) {
  if (in_context.form.ok() && in_price.value > 0) take_goods(in_context, in_price.type, in_price.index, in_price.value);
}

// "0|1|type|index": the goods the client refetches.
std::string paid_answer(const goods_row& in_price) {
  return "0|1|" + text_of(in_price.type) + "|" + text_of(in_price.index);
}

std::string trophy_get(request_context& in_context) { return "0|1|" + in_context.db.rows(lists::TROPHIES); }

// A new trophy at level 1; one owned already is refused.
std::string trophy_add(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t trophy = form.number("idx", 0, MAX_INDEX);
  const goods_row price = read_trophy_price(form);
  if (form.ok() && in_context.db.value_of("trophy", "lv", "idx", trophy))
    form.refuse("trophy " + text_of(trophy) + " owned already");
  pay(in_context, price);
  if (!form.ok()) return {};
  in_context.db.put(lists::TROPHIES, {text_of(trophy), "1"});
  return paid_answer(price);
}

// One level more for its cost: "lv" is the level after the current one.
std::string trophy_lv_add(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t trophy = form.number("idx", 0, MAX_INDEX);
  const int64_t level = form.number("lv", 2, MAX_INDEX);
  const goods_row price = read_trophy_price(form);
  const std::optional<int64_t> held = form.ok() ? in_context.db.value_of("trophy", "lv", "idx", trophy) : std::nullopt;
  if (form.ok() && !held) form.refuse("trophy " + text_of(trophy) + " not owned");
  else if (form.ok() && *held + 1 != level)
    form.refuse("trophy " + text_of(trophy) + " at level " + text_of(*held) + ", not " + text_of(level - 1));
  pay(in_context, price);
  if (!form.ok()) return {};
  in_context.db.put(lists::TROPHIES, {text_of(trophy), text_of(level)});
  return "0|1|" + text_of(trophy) + "|" + text_of(level) + "|" + text_of(price.type) + "|" + text_of(price.index);
}

}  // namespace

const std::vector<db_request>& trophy_db_requests() {
  static const std::vector<db_request> table = {
      {"trophy_get_req", &trophy_get, false},
      {"trophy_add_req", &trophy_add, true},
      {"trophy_lv_add_req", &trophy_lv_add, true},
  };
  return table;
}

}  // namespace devserver
