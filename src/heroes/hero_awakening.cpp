/*
 * Prices and carries out one step of each of three kinds of hero growth. The number of steps
 * already taken, read from the hero_info passed in, selects the cost of the next one; raise adds
 * that step to the record and send passes the same cost on to hero_connect_mgr. The classes keep
 * no state of their own here, so the answers follow the record as it stands at the call.
 */
#include "heroes/hero_awakening.h"

#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_growth_popups.h"
#include "heroes/hero_info.h"

namespace ns_unit::hero {

namespace {
// in_n counts steps already taken, so a count of 2 admits 0 and 1; a negative number is refused as
// well.
bool in_steps(int32_t in_n, int32_t in_count) { return in_n >= 0 && in_n < in_count; }
}  // namespace

// ---- awakening ---------------------------------------------------------------

int32_t util_awakening::get_cost(int32_t in_n) { return in_steps(in_n, 2) ? 250 * (in_n + 1) : -1; }
// Step 0 costs 250 with 2 items and 2 cards, step 1 costs 500 with 5 items and 4 cards. At 2 all
// three functions give -1.
int32_t util_awakening::get_need_item(int32_t in_n) { return in_steps(in_n, 2) ? (in_n == 0 ? 2 : 5) : -1; }
int32_t util_awakening::get_need_card(int32_t in_n) { return in_steps(in_n, 2) ? 2 * (in_n + 1) : -1; }

bool util_awakening::is_max(const hero_info& in_info) const { return in_info.is_awakening_max(); }
int32_t util_awakening::need_lv(const hero_info& in_info) const { return get_need_lv(in_info.awakening()); }

growth_cost util_awakening::cost_of(const hero_info& in_info) const {
  const int32_t n = in_info.awakening();
  return {GOODS_TYPE, get_cost(n), ITEM_TYPE, get_need_item(n), get_need_card(n)};
}

void util_awakening::raise(hero_info& io_info) const { io_info.set_awakening(io_info.awakening() + 1); }

bool util_awakening::send(hero_enum::index in_index, const growth_cost& in_cost) const {
  hero_connect_mgr::instance().awakening_add(in_index, in_cost.cost, in_cost.item_count, in_cost.card_count);
  // True means only that the request was handed over; no result of it is looked at here.
  return true;
}

// ---- gold awakening ----------------------------------------------------------

bool util_gold_awakening::is_max(const hero_info& in_info) const {
  return in_info.gold_awakening() >= hero_enum::GOLD_AWAKENING_MAX;
}

growth_cost util_gold_awakening::cost_of(const hero_info& in_info) const {
  const int32_t n = in_info.gold_awakening();
  // The -1 stands in the card place: this growth takes no cards, and send passes no card count on.
  return {GOODS_TYPE, get_cost(n), ITEM_TYPE, get_need_item(n), -1};
}

void util_gold_awakening::raise(hero_info& io_info) const { io_info.set_gold_awakening(io_info.gold_awakening() + 1); }

bool util_gold_awakening::send(hero_enum::index in_index, const growth_cost& in_cost) const {
  hero_connect_mgr::instance().gold_awakening_add(in_index, in_cost.cost, in_cost.item_count);
  return true;
}

// ---- transcendence -----------------------------------------------------------

int32_t util_transcedence::get_cost(int32_t in_n) { return in_steps(in_n, 4) ? 250 * (in_n + 1) : -1; }
// Over steps 0 to 3 the items are 2, 5, 8 and 11, the cards 7, 10, 13 and 16, and the goods 250,
// 500, 750 and 1000.
int32_t util_transcedence::get_need_item(int32_t in_n) { return in_steps(in_n, 4) ? 3 * in_n + 2 : -1; }
int32_t util_transcedence::get_need_card(int32_t in_n) { return in_steps(in_n, 4) ? 3 * in_n + 7 : -1; }

bool util_transcedence::is_max(const hero_info& in_info) const { return in_info.is_transcedence_max(); }
int32_t util_transcedence::need_lv(const hero_info& in_info) const { return get_need_lv(in_info.transcedence()); }

bool util_transcedence::check_more(const hero_info& in_info) const {
  if (in_info.awakening() >= hero_enum::AWAKENING_MAX) return true;
  growth_popups::show_fail_count("TRANSCEDENCE", "TRANSCEDENCE_AWAKENING_FAIL", hero_enum::AWAKENING_MAX,
                                 in_info.awakening());
  return false;
}

growth_cost util_transcedence::cost_of(const hero_info& in_info) const {
  const int32_t n = in_info.transcedence();
  return {GOODS_TYPE, get_cost(n), ITEM_TYPE, get_need_item(n), get_need_card(n)};
}

void util_transcedence::raise(hero_info& io_info) const { io_info.set_transcedence(io_info.transcedence() + 1); }

bool util_transcedence::send(hero_enum::index in_index, const growth_cost& in_cost) const {
  hero_connect_mgr::instance().transcedence_add(in_index, in_cost.cost, in_cost.item_count, in_cost.card_count);
  return true;
}

}  // namespace ns_unit::hero
