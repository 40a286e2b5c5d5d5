// The injury cure of the player database: the listed injured heroes are
// cured for the price the request names.
#include "devserver/player_requests.h"

namespace devserver {
namespace {

std::string injury_cure(request_context& in_context) {
  form_reader& form = in_context.form;
  const goods_row price = read_price(form);
  const std::vector<int64_t> heroes = form.numbers("hero_list", 0, MAX_INDEX);
  for (int64_t hero : heroes) {
    if (!form.ok()) break;
    const std::optional<int64_t> injury = in_context.db.value_of("hero", "injury", "idx", hero);
    if (!injury) form.refuse("hero " + std::to_string(hero) + " not owned");
    else if (*injury <= 0) form.refuse("hero " + std::to_string(hero) + " not injured");
  }
  if (form.ok()) take_goods(in_context, price.type, price.index, price.value);
  if (!form.ok()) return {};
  for (int64_t hero : heroes)
    in_context.db.db().prepare("UPDATE hero SET injury = -1 WHERE idx = ?").bind(hero).run();
  return "0|1";
}

}  // namespace

const std::vector<db_request>& injury_db_requests() {
  static const std::vector<db_request> table = {
      {"injury_cure_req", &injury_cure, true},
  };
  return table;
}

}  // namespace devserver
