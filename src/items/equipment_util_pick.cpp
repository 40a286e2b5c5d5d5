/*
 * Carries out paid, free and chosen equipment picks from the first check to the request sent. The
 * public pick methods only select parameters and hand over to pick_paid, pick_free or pick_select.
 * Each of these checks the action time and inventory room first, then the price or ticket, and
 * only then adds items to the player's store and sends their inventory indexes. Draws share the
 * index of the previous pick, which keeps the same row from coming twice in a row while others
 * remain. A paid pick also tracks the rows it has drawn before their items exist.
 */
#include "items/equipment_util_pick.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/diagnostics.h"
#include "frame/game_mgr.h"
#include "frame/util_mgr.h"
#include "goods/counted_stores.h"
#include "goods/goods_mgr.h"
#include "goods/user_info_mgr.h"
#include "items/equipment_base_data.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_mgr.h"
#include "items/equipment_tables.h"
#include "network/game_connect_mgr.h"
#include "network/session.h"

namespace ns_equipment {
namespace {

using result = logic::enums::result;
using grade_t = equipment_enum::grade;
using grade_step = std::pair<float, grade_t>;

// The shop row gives the price of a paid pick: one row for each pairing of any or given type with
// one or ten items.
constexpr int32_t SHOP_PICK_ANY = 7;
constexpr int32_t SHOP_PICK_ANY_10 = 8;
constexpr int32_t SHOP_PICK_TYPED = 9;
constexpr int32_t SHOP_PICK_TYPED_10 = 10;
constexpr int32_t TEN_PICK = 10;
constexpr int32_t GOODS_REWARD = 0;          // reward type GOODS
constexpr int32_t EQUIPMENT_FREE_REWARD = 4;  // reward type EQUIPMENT_FREE
// The numbers of the reasons of each pick.
constexpr int REASON_NORMAL_FREE = 2, REASON_PREMIUM = 4, REASON_LOW = 11, REASON_ABOVE_A = 5, REASON_ABOVE_B = 6,
              REASON_SELECT_A = 7, REASON_SELECT_B = 8;

using E = equipment_enum;

// Goes down the running sums; the first bound above the draw wins.
template <size_t N>
grade_t roll_grade(const std::array<grade_step, N>& in_steps, grade_t in_otherwise) {
  // One draw serves all steps, so the bounds must rise along the array, and a step's chance is its
  // bound minus the one before. With the single bound 0.5, a draw of 0.49 takes that step while
  // 0.5 falls through to in_otherwise.
  const float r = util_mgr::instance().random_value(0.0f, 1.0f);
  for (const auto& [bound, grade] : in_steps)
    if (r < bound) return grade;
  return in_otherwise;
}

const char* str_type(int32_t in_type) {
  static constexpr const char* NAMES[] = {"WEAPON", "SHIELD", "RING", "NECKLACE"};
  // Type -1, which a pick of any type passes, prints as NONE.
  return in_type >= 0 && in_type < 4 ? NAMES[in_type] : "NONE";
}

const char* str_grade(int32_t in_grade) {
  static constexpr const char* NAMES[] = {"D", "C", "B", "A", "SET"};
  return in_grade >= 0 && in_grade < 5 ? NAMES[in_grade] : "NONE";
}

void debug_line(const std::string& in_text) { game_connect_mgr::instance().debug_log(in_text, true); }

std::string type_grade_text(int32_t in_type, grade_t in_grade) {
  return std::string(". type ") + str_type(in_type) + " grade " + str_grade(in_grade);
}

equipment_info_mgr& my_store() { return equipment_info_mgr_my::instance(); }

std::optional<shop_price> shop_price_of(int32_t in_shop_index) {
  // The price comes through a link that may be unset. Without it the empty result makes has_cost
  // refuse, so pick_paid stops before it draws or sends anything.
  const auto& link = equipment_links::instance().shop_row;
  if (link) return link(in_shop_index);
  engine::report(util_pick::TAG, "paid pick has no shop owner in this build; nothing paid or sent");
  return std::nullopt;
}

}  // namespace

grade_t util_pick::random_pick_grade_normal() {
  // Running sums, rarest grade first: each bound adds its own chance to the bound before, and D
  // takes whatever is left up to 1. A new grade needs its chance added to every bound after it.
  constexpr float set = E::PICK_PROB_NORMAL_SET;
  constexpr float a = set + E::PICK_PROB_NORMAL_A;
  constexpr float b = a + E::PICK_PROB_NORMAL_B;
  constexpr float c = b + E::PICK_PROB_NORMAL_C;
  return roll_grade(std::array<grade_step, 4>{{{set, E::SET}, {a, E::A}, {b, E::B}, {c, E::C}}}, E::D);
}

grade_t util_pick::random_pick_grade_above_b() {
  constexpr float set = E::PICK_PROB_GRADE_B_SET;
  constexpr float a = set + E::PICK_PROB_GRADE_B_A;
  return roll_grade(std::array<grade_step, 2>{{{set, E::SET}, {a, E::A}}}, E::B);
}

grade_t util_pick::random_pick_grade_premium() {
  constexpr float set = E::PICK_PROB_PREMIUM_SET;
  constexpr float a = set + E::PICK_PROB_PREMIUM_A;
  constexpr float b = a + E::PICK_PROB_PREMIUM_B;
  return roll_grade(std::array<grade_step, 3>{{{set, E::SET}, {a, E::A}, {b, E::B}}}, E::C);
}

grade_t util_pick::random_pick_grade_low() {
  return roll_grade(std::array<grade_step, 1>{{{E::PICK_PROB_LOW_C, E::C}}}, E::D);
}

grade_t util_pick::random_pick_grade_above_a() {
  return roll_grade(std::array<grade_step, 1>{{{0.5f, E::SET}}}, E::A);
}

// Reports the text to the session and hands the code back, so a caller can report and return in
// one statement. The number ending the text tells the picks apart; 1 and 3 belong to the paid
// ones.
result util_pick::fail(const std::string& in_reason, result in_code) const {
  ns_network::session::instance().server_error(in_reason);
  return in_code;
}

// The first failing check decides the code. The inventory is asked about the full count, so a
// ten-pick is refused up front when ten items do not fit.
result util_pick::check_pick_enable(int32_t in_count) {
  if (!game_mgr::instance().check_action_time()) return result::FAIL_ALREADY_BUY;
  if (equipment_mgr::instance().check_inventory_max(in_count, true)) return result::FAIL_INVENTORY_FULL;
  ns_network::session::instance().check_exception();
  return result::SUCC;
}

// An unknown price fails without a popup, as there is no goods type or amount to show. The popup
// appears only for a known price the player cannot pay.
bool util_pick::has_cost(const std::optional<shop_price>& in_price) const {
  if (!in_price) return false;
  if (ns_user::user_info_mgr::instance().has_goods(in_price->goods_type, in_price->cost)) return true;
  ns_goods::goods_mgr::instance().show_shortage_popup(GOODS_REWARD, in_price->goods_type, in_price->cost);
  return false;
}

bool util_pick::has_free(int32_t in_pick_type, int32_t in_count) const {
  return equipment_free_info_mgr::instance().has_item(in_pick_type, in_count);
}

// During a ten-pick the items are made after the last draw, so the store alone would let one
// unique row be drawn twice.
bool util_pick::is_held(int32_t in_equipment_index) const {
  return my_store().is_exist_equipment(in_equipment_index) ||
         std::find(drawn_.begin(), drawn_.end(), in_equipment_index) != drawn_.end();
}

// No value means the catalogue gave no list; an empty list means that no row passed the filters.
// draw_row logs the two cases differently.
std::optional<util_pick::row_list> util_pick::get_pick_enable_list(int32_t in_type, grade_t in_grade) const {
  const std::vector<int32_t> grades = {in_grade};
  auto listed = local_data::instance().get_pick_enable_data_list_using_type_and_grade(in_type, &grades);
  if (!listed) return std::nullopt;
  row_list pool;
  bool left_out_previous = false;
  for (const auto& row : *listed) {
    // This test must come before the one for the previous row. A unique row already held is then
    // skipped without setting left_out_previous, and the fallback below cannot bring it back.
    if (!row->pick_enable2() || (row->is_unique() && is_held(row->index()))) continue;
    // With rows 11 and 12 pickable and 12 drawn last, only 11 enters the pool. With 12 alone the
    // pool ends up empty and the flag lets 12 return.
    if (row->index() == prev_pick_equipment_index_) {
      left_out_previous = true;
      continue;
    }
    pool.push_back(row);
  }
  // The previous row is left out only while another row remains: a pool
  // emptied by that rule alone draws the previous row again.
  if (pool.empty() && left_out_previous)
    pool.push_back(local_data::instance().get_data_using_index(prev_pick_equipment_index_));
  return pool;
}

std::shared_ptr<equipment_data> util_pick::draw_row(int32_t in_type, grade_t in_grade) const {
  // A weapon rolled as SET is drawn from the A rows instead. With type -1 the SET grade stays,
  // since the test looks at the requested type and not at the row found.
  if (in_type == static_cast<int32_t>(E::type::WEAPON) && in_grade == E::SET) in_grade = E::A;
  const auto pool = get_pick_enable_list(in_type, in_grade);
  if (!pool) {
    debug_line("[equipment_pick] list null" + type_grade_text(in_type, in_grade));
    return nullptr;
  }
  if (pool->empty()) {
    debug_line("[equipment_pick] list_count < 1" + type_grade_text(in_type, in_grade));
    return nullptr;
  }
  // The upper bound is exclusive, so a pool of three gives position 0, 1 or 2. The empty pool has
  // been turned away above.
  const int32_t at = util_mgr::instance().random_value(0, static_cast<int32_t>(pool->size()));
  const auto& row = (*pool)[static_cast<size_t>(at)];
  if (!row) debug_line("[equipment_pick] data null" + type_grade_text(in_type, in_grade));
  return row;
}

int32_t util_pick::pick_internal(int32_t in_type, grade_t in_grade) {
  const auto row = draw_row(in_type, in_grade);
  return row ? pick_internal_using_equipment_data(row.get()) : -1;
}

int32_t util_pick::pick_internal_using_equipment_data(const equipment_data* in_row) {
  const int32_t index = my_store().add_item(in_row, false, true, false);
  if (index < 0) {
    debug_line("[equipment_pick] inven_idx < 0");
    return -1;
  }
  // Remembered only once the item exists; a failed add leaves the previous pick as it was.
  prev_pick_equipment_index_ = in_row->index();
  return index;
}

// Every row is drawn before any item is made: a pick that cannot draw all its
// items makes none, so nothing stays in the store unreported.
std::vector<int32_t> util_pick::draw_and_make(int32_t in_type, int32_t in_count) {
  const bool is_ten = in_count == TEN_PICK;
  // Kept so that a failed pick can put the value back, because the loop changes it with each draw.
  const int32_t prev_before = prev_pick_equipment_index_;
  std::vector<std::shared_ptr<equipment_data>> rows;
  for (int32_t draw = 1; draw <= in_count; ++draw) {
    // The tenth draw of a ten-pick is at least grade B.
    const grade_t grade = (is_ten && draw == TEN_PICK) ? random_pick_grade_above_b() : random_pick_grade_normal();
    auto row = draw_row(in_type, grade);
    if (!row) break;
    // Updated at once, not after the items are made, so that the next draw of the same ten-pick
    // already leaves this row out.
    prev_pick_equipment_index_ = row->index();
    drawn_.push_back(row->index());
    rows.push_back(std::move(row));
  }
  // Must run after a broken-off loop too. Indexes left in this member would count as held and
  // block their unique rows in later picks.
  drawn_.clear();
  std::vector<int32_t> made;
  // Items are made only from a complete set of rows: if the eighth of ten draws finds nothing, the
  // seven rows before it are dropped and the store is not touched.
  if (static_cast<int32_t>(rows.size()) == in_count)
    for (const auto& row : rows) {
      const int32_t index = my_store().add_item(row.get(), false, true, false);
      if (index < 0) {
        debug_line("[equipment_pick] inven_idx < 0");
        break;
      }
      made.push_back(index);
    }
  if (static_cast<int32_t>(made.size()) == in_count) return made;
  // Reached when the draws or an add fell short. If the seventh add fails, the six items made
  // before it are taken out again and the caller gets an empty list.
  for (const int32_t index : made) my_store().remove_item(index, false);
  prev_pick_equipment_index_ = prev_before;
  return {};
}

result util_pick::pick_paid(int32_t in_type, int32_t in_count) {
  const result check = check_pick_enable(in_count);
  if (check != result::SUCC) return check;
  const bool is_ten = in_count == TEN_PICK;
  // Type -1 with ten items gives row 8, while type 2 with one item gives row 9.
  const int32_t shop = in_type == -1 ? (is_ten ? SHOP_PICK_ANY_10 : SHOP_PICK_ANY)
                                     : (is_ten ? SHOP_PICK_TYPED_10 : SHOP_PICK_TYPED);
  const auto price = shop_price_of(shop);
  // Rejects an empty price as well, which is what allows price to be dereferenced further down.
  if (!has_cost(price)) return result::FAIL_GOODS_SHORTAGE;
  const std::vector<int32_t> made = draw_and_make(in_type, in_count);
  if (made.empty()) return fail(is_ten ? "equipment_pick. inven3" : "equipment_pick. inven1", result::FAIL_NOT_EXIST);
  if (is_ten) my_store().save();
  if (!equipment_connect_mgr::instance().pick(GOODS_REWARD, price->goods_type, price->cost, made, true, in_type, -1,
                                              true))
    return fail(is_ten ? "equipment_pick. send3" : "equipment_pick. send1", result::FAIL_UNKNOWN);
  return result::SUCC;
}

result util_pick::send_free(int32_t in_pick_type, int32_t in_inventory_index, int32_t in_type, bool in_use_pick_btn,
                            int in_reason) {
  // A negative index is how a failed draw or add arrives here, so nothing is sent for it. With
  // reason 2 the reported text ends in "inven2".
  if (in_inventory_index < 0) return fail("equipment_pick. inven" + std::to_string(in_reason), result::FAIL_NOT_EXIST);
  // The ticket is taken by the answer.
  if (!equipment_connect_mgr::instance().pick(EQUIPMENT_FREE_REWARD, in_pick_type, 1, {in_inventory_index}, true,
                                              in_type, in_pick_type, in_use_pick_btn))
    return fail("equipment_pick. send" + std::to_string(in_reason), result::FAIL_UNKNOWN);
  return result::SUCC;
}

result util_pick::pick_free(int32_t in_type, int32_t in_pick_type, grade_roll in_roll, int in_reason) {
  const result check = check_pick_enable(1);
  if (check != result::SUCC) return check;
  if (in_pick_type == -1) return result::FAIL_NOT_EXIST;
  if (!has_free(in_pick_type, 1)) return result::FAIL_FREE_SHORTAGE;
  // The grade is rolled only after the ticket check, so a refused pick uses up no random number
  // and adds no item.
  return send_free(in_pick_type, pick_internal(in_type, in_roll()), in_type, true, in_reason);
}

result util_pick::pick_select(int32_t in_equipment_index, int32_t in_pick_type, bool in_is_select_a, int in_reason) {
  const result check = check_pick_enable(1);
  if (check != result::SUCC) return check;
  if (in_equipment_index < 0 || in_pick_type == -1) return result::FAIL_NOT_EXIST;
  const auto row = equipment_mgr::instance().get_data(in_equipment_index);
  // The chosen row must match the ticket: A or SET for the first kind, B alone for the second. The
  // leading row test keeps a missing row from being dereferenced.
  const bool grade_ok = row && (in_is_select_a ? (row->grade() == E::A || row->grade() == E::SET)
                                               : row->grade() == E::B);
  if (!row || !row->pick_enable2() || !grade_ok) return result::FAIL_NOT_EXIST;
  if (!has_free(in_pick_type, 1)) return result::FAIL_FREE_SHORTAGE;
  // No grade or row is rolled here. Type -1 is sent because the player named the row itself, and
  // the previous pick still moves to it.
  return send_free(in_pick_type, pick_internal_using_equipment_data(row.get()), -1, false, in_reason);
}

result util_pick::pick_normal(int32_t in_type) { return pick_paid(in_type, 1); }
result util_pick::pick_normal_10(int32_t in_type) { return pick_paid(in_type, TEN_PICK); }
// The ticket kind depends on the item type. If the manager has none and answers -1, pick_free
// returns FAIL_NOT_EXIST.
result util_pick::pick_normal_free(int32_t in_type) {
  return pick_free(in_type, equipment_mgr::get_pick_type_normal(in_type), &random_pick_grade_normal,
                   REASON_NORMAL_FREE);
}
result util_pick::pick_premium_free(int32_t in_type) {
  return pick_free(in_type, equipment_mgr::get_pick_type_premium(in_type), &random_pick_grade_premium, REASON_PREMIUM);
}
result util_pick::pick_low_free(int32_t in_type) {
  return pick_free(in_type, equipment_mgr::get_pick_type_low(in_type), &random_pick_grade_low, REASON_LOW);
}
result util_pick::pick_above_a_free(int32_t in_type) {
  return pick_free(in_type, equipment_mgr::get_pick_type_above_a(in_type), &random_pick_grade_above_a,
                   REASON_ABOVE_A);
}
result util_pick::pick_above_b_free(int32_t in_type) {
  return pick_free(in_type, equipment_mgr::get_pick_type_above_b(in_type), &random_pick_grade_above_b,
                   REASON_ABOVE_B);
}
result util_pick::pick_select_a_free(int32_t in_equipment_index, int32_t in_pick_type) {
  return pick_select(in_equipment_index, in_pick_type, true, REASON_SELECT_A);
}
result util_pick::pick_select_b_free(int32_t in_equipment_index, int32_t in_pick_type) {
  return pick_select(in_equipment_index, in_pick_type, false, REASON_SELECT_B);
}

}  // namespace ns_equipment
