/*
 * Orders hero rows in place with a comparison chosen by sort type. The level, dps and party
 * comparisons first let common_start settle missing and not owned rows, and read their own values
 * only when it returns UNDECIDED; the type comparison settles missing rows alone. The party
 * comparison is built anew for each sort, because it carries the current scene and set with it.
 */
#include "heroes/hero_sort.h"

#include <algorithm>
#include <functional>

#include "frame/scene_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_links.h"
#include "ui/sort_enum.h"
#include "units/unit_stat.h"

namespace ns_unit::hero {

namespace {

using row_ptr = std::shared_ptr<hero_data>;
// A comparison: below 0 puts the left row first, above 0 the right one.
using compare = std::function<int(const row_ptr&, const row_ptr&)>;
// Lies outside -1, 0 and 1, so a caller can tell a final "equal" (0) from "not settled yet".
constexpr int UNDECIDED = 2;

// Null when the player does not own the hero. The row itself must not be null, so missing rows
// have to be sorted out first.
std::shared_ptr<hero_info> owned(const row_ptr& in_row) {
  return hero_info_mgr_my::instance().get_item(static_cast<hero_enum::index>(in_row->hero_index()));
}

int first_if(bool in_left, bool in_right) { return in_left == in_right ? 0 : (in_left ? -1 : 1); }
// Compares instead of subtracting, so distant values cannot overflow. Levels 50 and 10 give -1,
// which puts 50 first.
int higher_first(int64_t in_left, int64_t in_right) { return in_left == in_right ? 0 : (in_left > in_right ? -1 : 1); }

// Two missing rows are equal, so the order stays strict for std::sort.
int missing_rows(const row_ptr& in_left, const row_ptr& in_right) {
  if (!in_left && !in_right) return 0;
  if (!in_left) return -1;
  if (!in_right) return 1;
  return UNDECIDED;
}

// Missing rows, then owned before not owned; two not owned are equal.
int common_start(const row_ptr& in_left, const row_ptr& in_right) {
  if (const int missing = missing_rows(in_left, in_right); missing != UNDECIDED) return missing;
  const bool left = owned(in_left) != nullptr;
  const bool right = owned(in_right) != nullptr;
  if (!left && !right) return 0;
  return left != right ? first_if(left, right) : UNDECIDED;
}

int by_lv(const row_ptr& in_left, const row_ptr& in_right) {
  const int start = common_start(in_left, in_right);
  // UNDECIDED means both rows exist and both heroes are owned, so the two lookups can be
  // dereferenced.
  return start != UNDECIDED ? start : higher_first(owned(in_left)->lv(), owned(in_right)->lv());
}

int by_dps(const row_ptr& in_left, const row_ptr& in_right) {
  const int start = common_start(in_left, in_right);
  if (start != UNDECIDED) return start;
  const auto left = owned(in_left);
  const auto right = owned(in_right);
  // Heroes with a stat go before those without, and two without are equal. Past this line both
  // stats can be read.
  if (!left->stat() || !right->stat()) return first_if(left->stat() != nullptr, right->stat() != nullptr);
  // Brought up to date before dps is read. This runs at each comparison that gets this far, not
  // once per hero.
  left->refresh_stat(false);
  right->refresh_stat(false);
  return higher_first(left->stat()->dps(), right->stat()->dps());
}

int by_type(const row_ptr& in_left, const row_ptr& in_right) {
  const int missing = missing_rows(in_left, in_right);
  if (missing != UNDECIDED) return missing;
  // Negated so that the lower type number comes first: for types 0 and 1, higher_first gives 1,
  // and the result is -1.
  return -higher_first(static_cast<int>(in_left->type()), static_cast<int>(in_right->type()));
}

// The party screens' scene and its current set, taken when the sort starts.
compare by_party() {
  ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const int32_t scene = scenes ? scenes->current_battle_scene_index_for_party() : -1;
  const hero_links& links = hero_links::instance();
  const int32_t set = links.current_set ? links.current_set(scene) : -1;
  // Captures by value, because the returned comparison outlives this function's locals. With no
  // party_place link each hero counts as NONE, and the order falls back to level.
  const auto place = [scene, set, place_of = links.party_place](const row_ptr& in_row) {
    return place_of ? place_of(scene, set, in_row->hero_index()) : hero_party_place::NONE;
  };
  return [place](const row_ptr& in_left, const row_ptr& in_right) {
    const int start = common_start(in_left, in_right);
    if (start != UNDECIDED) return start;
    const hero_party_place left = place(in_left);
    const hero_party_place right = place(in_right);
    // Tries PARTY first, then JOKER. A joker at level 50 against a member at level 10 is settled
    // in the first round with 1, so the member leads and levels are never compared.
    for (hero_party_place first : {hero_party_place::PARTY, hero_party_place::JOKER})
      if (const int order = first_if(left == first, right == first); order != 0) return order;
    return higher_first(owned(in_left)->lv(), owned(in_right)->lv());
  };
}

compare comparison_of(int32_t in_sort_type) {
  switch (in_sort_type) {
    case ns_sort::sort_enum::PARTY: return by_party();
    case ns_sort::sort_enum::DPS: return by_dps;
    case ns_sort::sort_enum::LV: return by_lv;
    case ns_sort::sort_enum::TYPE: return by_type;
    default: return nullptr;
  }
}

}  // namespace

util_sort::row_list* util_sort::sort(row_list* io_list, int32_t in_sort_type) const {
  if (io_list == nullptr) return nullptr;
  const compare comparison = comparison_of(in_sort_type);
  if (!comparison) return io_list;
  if (io_list->empty()) return nullptr;
  // Stable, so rows that compare equal list alike on every build of a grid.
  std::stable_sort(io_list->begin(), io_list->end(), [&comparison](const row_ptr& in_left, const row_ptr& in_right) {
    // Equal (0) must come out as false here, since the sort needs a strict "comes before".
    return comparison(in_left, in_right) < 0;
  });
  return io_list;
}

}  // namespace ns_unit::hero
