/*
 * Prices a hero's step to the next star, sends the request and writes the new star. Both prices
 * are looked up by the star the hero has now, so cost_of must run before raise.
 */
#include "heroes/hero_star_add.h"

#include <array>

#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_info.h"

namespace ns_unit::hero {

namespace {
struct star_step {
  int32_t gold;
  int32_t item;
};
// Entry n - 1 is the step from star n: star 3 reads entry 2, 100000 gold and 10 items.
constexpr std::array<star_step, 4> STEPS = {{{20000, 2}, {50000, 5}, {100000, 10}, {150000, 15}}};
bool has_step(int32_t in_star) { return in_star >= 1 && in_star <= static_cast<int32_t>(STEPS.size()); }
}  // namespace

// The range check comes before the subtraction, so star 0 or 5 answers -1 without touching the
// array.
int32_t util_star_add::get_cost(int32_t in_star) { return has_step(in_star) ? STEPS[in_star - 1].gold : -1; }
int32_t util_star_add::get_need_item(int32_t in_star) { return has_step(in_star) ? STEPS[in_star - 1].item : -1; }

bool util_star_add::is_max(const hero_info& in_info) const { return in_info.is_star_max(); }
int32_t util_star_add::need_lv(const hero_info& in_info) const { return in_info.lv_max(); }

growth_cost util_star_add::cost_of(const hero_info& in_info) const {
  return {GOODS_TYPE, get_cost(in_info.star()), ITEM_TYPE, get_need_item(in_info.star()), -1};
}

void util_star_add::raise(hero_info& io_info) const { io_info.set_star(io_info.star() + 1); }

bool util_star_add::send(hero_enum::index in_index, const growth_cost& in_cost) const {
  hero_connect_mgr::instance().star_add(in_index, in_cost.cost, in_cost.item_count);
  return true;
}

}  // namespace ns_unit::hero
