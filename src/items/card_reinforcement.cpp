/*
 * Prices one level step of a card, checks that the player can pay, then pays, rolls and reports
 * the attempt. The cost record is the thread through it: make_reinforcement_data() builds it from
 * the card's row and next level, and the same record serves the check, both deductions and the
 * report, so what is checked is what is paid. The class keeps no state; the level and fail count
 * live on the card and the goods in the wallet. A null record means that no step is possible, and
 * callers must test for it first.
 */
#include "items/card_reinforcement.h"

#include <algorithm>

#include "frame/util_mgr.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "items/blacksmith_costs.h"
#include "items/card_connect_mgr.h"
#include "items/card_data.h"
#include "items/card_links.h"
#include "network/session.h"

namespace ns_card_blacksmith {

namespace {

using r = ns_reward::reward_enum;
using ns_card::card_enum;

constexpr int32_t MAX_LV = card_enum::MAX_LV_DEFAULT;
constexpr const char* REASON = "card_reinforcement";
// The ingredient reason as the server knows it.
constexpr const char* REASON_INGREDIENT = "card_reinforcememt";

// The pattern key of a card: its type, or the reinforcement type of a boss card's monster row.
int32_t pattern_key(const ns_card::card_data& in_row) {
  if (in_row.is_boss_card()) return in_row.monster_data() ? in_row.monster_data()->reinforcement_type() : -1;
  return static_cast<int32_t>(in_row.type());
}

// Shared gate of both cost builders. The null test comes first because the builders dereference
// the row right after it. Both ends are allowed: with a maximum of 10, steps to 1 and to 10 pass,
// 0 and 11 do not.
bool is_step_allowed(const ns_card::card_data* in_row, int32_t in_next_lv, int32_t in_max_lv) {
  return in_row && in_next_lv >= 1 && in_next_lv <= in_max_lv;
}

}  // namespace

// Each pattern holds three different ingredient indices between 0 and 4. Keys 1 and 4 share one,
// and an unknown key yields no pattern, which the builders turn into a null record.
std::optional<util_reinforcement::pattern> util_reinforcement::ingredients_of(int32_t in_key) {
  switch (in_key) {
    case 0: return pattern{0, 1, 2};
    case 1:
    case 4: return pattern{1, 2, 3};
    case 2: return pattern{2, 3, 4};
    case 3: return pattern{0, 2, 4};
    default: return std::nullopt;
  }
}

// Asks for the same count of each ingredient in the pattern. A step to level 3 with key 2 needs 30
// * 3 - 10 = 80 of each of 2, 3 and 4.
util_reinforcement::data_ptr util_reinforcement::make_cost(int32_t in_goods_type, int64_t in_cost,
                                                           const pattern& in_ingredients, int64_t in_count) const {
  auto data = std::make_shared<ns_blacksmith::reinforcement_data>(in_goods_type, in_cost);
  for (int32_t ingredient : in_ingredients) data->add_need_item(r::CARD_INGREDIENT, ingredient, in_count);
  return data;
}

util_reinforcement::data_ptr util_reinforcement::make_reinforcement_data(const ns_card::card_info* in_card) const {
  // A card one below MAX_LV still gets a record for its last step; a card at MAX_LV gets null.
  if (!in_card || in_card->level() > MAX_LV - 1) return nullptr;
  return make_data(in_card->card_data_row(), in_card->level() + 1, MAX_LV);
}

util_reinforcement::data_ptr util_reinforcement::make_data(const ns_card::card_data* in_row, int32_t in_next_lv,
                                                           int32_t in_max_lv) const {
  if (!is_step_allowed(in_row, in_next_lv, in_max_lv)) return nullptr;
  // Boss cards leave here because they pay in other goods and need an extra ingredient.
  if (in_row->is_boss_card()) return make_data_boss_monster(in_row, in_next_lv, in_max_lv);
  const auto ingredients = ingredients_of(pattern_key(*in_row));
  if (!ingredients) return nullptr;
  // Widened to 64 bits before the multiplications below. The fixed values for level 1 are what the
  // formulas give for n = 1 (45000 - 40000 = 5000 and 30 - 10 = 20). Level 2 costs 50000 and 50 of
  // each ingredient, level 10 costs 410000 and 290.
  const int64_t n = in_next_lv;
  return make_cost(reinforcement_enum::GOODS_TYPE, n < 2 ? 5000 : 45000 * n - 40000, *ingredients,
                   n < 2 ? 20 : 30 * n - 10);
}

util_reinforcement::data_ptr util_reinforcement::make_data_boss_monster(const ns_card::card_data* in_row,
                                                                        int32_t in_next_lv, int32_t in_max_lv) const {
  // Repeats the gate because this method is public and can be called without make_data(). The
  // monster row is tested here since its reinforcement type is read below.
  if (!is_step_allowed(in_row, in_next_lv, in_max_lv) || !in_row->is_boss_card() || !in_row->monster_data())
    return nullptr;
  const int32_t boss_ingredient = get_boss_ingredient_index(in_row);
  const auto ingredients = ingredients_of(in_row->monster_data()->reinforcement_type());
  // Both lookups must succeed before a record is built, so a cost never goes out without its boss
  // ingredient.
  if (boss_ingredient < 0 || !ingredients) return nullptr;
  // For level 5 this gives 200 * 5 = 1000 star stones, 40 * 5 - 10 = 190 of each card ingredient
  // and 5 * 5 - 2 = 23 of the boss ingredient.
  const int64_t n = in_next_lv;
  data_ptr data = make_cost(reinforcement_enum::GOODS_TYPE_MONSTER_BOSS, n < 2 ? 200 : 200 * n, *ingredients,
                            n < 2 ? 30 : 40 * n - 10);
  data->add_need_item(r::BOSS_INGREDIENT, boss_ingredient, n < 2 ? 3 : 5 * n - 2);
  return data;
}

// The lookup is a replaceable link. While it is unset the answer is -1, and boss cards then have
// no cost and cannot be reinforced.
int32_t util_reinforcement::get_boss_ingredient_index(const ns_card::card_data* in_row) const {
  const auto& index_of = ns_card::card_links::instance().boss_ingredient_index;
  if (!in_row || !index_of) return -1;
  return index_of(in_row->monster_index());
}

// A card at MAX_LV has no record, so this overload answers FAIL_UNKNOWN for it. FAIL_MAX_LV comes
// from the overload below, when a record is passed with a level at the maximum.
reinforcement_enum::result util_reinforcement::is_enable_reinforcement(const ns_card::card_info* in_card,
                                                                       bool in_need_shortage_popup) const {
  const data_ptr data = make_reinforcement_data(in_card);
  if (!data) return reinforcement_enum::FAIL_UNKNOWN;
  return is_enable_reinforcement(in_card->level(), MAX_LV, data.get(), in_need_shortage_popup);
}

// The first failing check decides the result. When ingredients and goods are both short, the
// ingredients are reported and the goods check, with its popup, is not reached.
reinforcement_enum::result util_reinforcement::is_enable_reinforcement(int32_t in_lv, int32_t in_max_lv,
                                                                       const ns_blacksmith::reinforcement_data* in_data,
                                                                       bool in_need_shortage_popup) const {
  if (!in_data) return reinforcement_enum::FAIL_UNKNOWN;
  if (in_lv >= in_max_lv) return reinforcement_enum::FAIL_MAX_LV;
  if (!has_enough_ingredient(in_data, in_need_shortage_popup)) return reinforcement_enum::FAIL_INGREDIENT_SHORTAGE;
  if (!ns_blacksmith::has_enough_goods(*in_data, in_need_shortage_popup)) return reinforcement_enum::FAIL_GOODS_SHORTAGE;
  return reinforcement_enum::OK;
}

bool util_reinforcement::has_enough_ingredient(const ns_blacksmith::reinforcement_data* in_data,
                                               bool in_need_shortage_popup) const {
  return ns_blacksmith::has_enough_items(in_data, in_need_shortage_popup);
}

// The save flag is passed through; reinforcement() gives false and saves the wallet itself after
// both deductions.
bool util_reinforcement::sub_ingredient(const ns_blacksmith::reinforcement_data* in_data, bool in_need_save) const {
  return ns_blacksmith::sub_items(in_data, REASON_INGREDIENT, in_need_save);
}

// Monster cards use the larger decrease, 0.07 against 0.05. The card's fail count goes in as well,
// so reinforcement() has to keep it up to date for the next attempt.
float util_reinforcement::get_reinforcement_prob(const ns_card::card_info* in_card) const {
  if (!in_card) return 0.0f;
  const float step = in_card->type() == card_enum::type::MONSTER ? PROB_DEC_MONSTER : PROB_DEC;
  return get_prob(in_card->level(), in_card->reinforcement_fail_count(), 0, step, PROB_ADD_WHEN_FAIL, PROB_MIN);
}

float util_reinforcement::get_prob(int32_t in_lv, int32_t in_fail_count, int32_t in_prob_start_lv, float in_prob_dec,
                                   float in_prob_add_when_fail, float in_prob_min) {
  return ns_blacksmith::reinforcement_prob(in_lv, in_fail_count, in_prob_start_lv, in_prob_dec, in_prob_add_when_fail,
                                           in_prob_min);
}

// False does not mean that nothing happened: a lost roll also returns it, with the cost spent and
// the fail count raised. It can also follow a won roll whose report was not accepted, and the card
// then already has its new level.
bool util_reinforcement::reinforcement(ns_card::card_info* in_card) const {
  const data_ptr data = make_reinforcement_data(in_card);
  if (!data || is_enable_reinforcement(in_card->level(), MAX_LV, data.get(), true) != reinforcement_enum::OK)
    return false;
  ns_user::user_info_mgr& wallet = ns_user::user_info_mgr::instance();
  // Goods go first, and the ingredients are touched only once this has succeeded.
  if (!wallet.sub_goods(data->goods_type(), data->cost(), REASON, false, false, true)) return false;
  if (!sub_ingredient(data.get(), false)) return false;
  wallet.save();
  wallet.dispatch_goods_refresh(data->goods_type());
  // Read before the card changes, so the chance belongs to the level and fail count the player
  // started with.
  const float prob = get_reinforcement_prob(in_card);
  if (prob <= 0.0f) return false;
  ns_network::session::instance().check_exception();
  ns_card::card_connect_mgr& connect = ns_card::card_connect_mgr::instance();
  if (util_mgr::instance().is_random_prob_ok(prob)) {
    // The card is changed before the report goes out. A card at level 4 with 2 fails becomes level
    // 5 with 0 fails, so the next level starts without the earlier failures.
    in_card->set_level(in_card->level() + 1);
    in_card->set_reinforcement_fail_count(0);
    return connect.reinforcement(in_card->inventory_index(), true, data->str_goods_list());
  }
  // A lost roll keeps the level and counts one more fail, 2 becoming 3. It is reported too, with
  // the goods list, because the cost was paid.
  in_card->set_reinforcement_fail_count(in_card->reinforcement_fail_count() + 1);
  connect.reinforcement(in_card->inventory_index(), false, data->str_goods_list());
  return false;
}

}  // namespace ns_card_blacksmith
