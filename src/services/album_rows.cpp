/*
 * Turns the game's data tables into the ordered key lists the album shows, and divides a list into
 * two-page spreads. rows_of passes a table, a filter and a sort rank to collect, which sorts
 * ascending; orders that run from high to low negate the value. album_pages deals only in counts
 * and positions, so its caller maps positions back to keys. Its reset must run before positions
 * are asked for.
 */
#include "services/album_rows.h"

#include <algorithm>
#include <tuple>

#include "heroes/hero_local_data.h"
#include "heroes/soldier_local_data.h"
#include "items/card_local_data.h"
#include "items/equipment_base_data.h"
#include "items/equipment_tables.h"
#include "units/monster_enum.h"
#include "units/monster_local_data.h"

namespace ns_album {
namespace {

// The keys of a table whose rows pass, ordered by the rank the row gives
// (ties by key, which is the row index).
template <class Table, class Keep, class Rank>
std::vector<int32_t> collect(const Table& in_table, Keep&& in_keep, Rank&& in_rank) {
  using rank_t = decltype(in_rank(*in_table.get_data_using_index(0)));
  // rank_t comes from an unevaluated call, so the table need not hold a row 0.
  std::vector<std::pair<rank_t, int32_t>> rows;
  // A missing key list gives an empty result, and keys without a row are skipped.
  if (const std::vector<int32_t>* keys = in_table.index_list())
    for (int32_t key : *keys)
      if (auto row = in_table.get_data_using_index(key); row && in_keep(*row)) rows.emplace_back(in_rank(*row), key);
  std::stable_sort(rows.begin(), rows.end());
  std::vector<int32_t> out;
  out.reserve(rows.size());
  for (const auto& [rank, key] : rows) out.push_back(key);
  return out;
}

int as_int(auto in_value) { return static_cast<int>(in_value); }

}  // namespace

std::vector<int32_t> rows_of(album_kind in_kind) {
  switch (in_kind) {
    case album_kind::HERO:
      return collect(
          ns_unit::hero::local_data::instance(), [](const auto& r) { return r.pick_enable(); },
          [](const auto& r) { return as_int(r.type()); });
    case album_kind::EQUIPMENT:
      return collect(
          ns_equipment::local_data::instance(),
          [](const auto& r) { return r.appear_type() != ns_equipment::equipment_enum::appear_type::NONE; },
          [](const auto& r) {
            const auto base = r.base_data();
            // A row without base data sorts first.
            if (!base) return std::tuple<int, int, int, int>{0, 0, 0, 0};
            const bool is_weapon = base->type() == ns_equipment::equipment_enum::type::WEAPON;
            // Grade 3 becomes -3 and sorts ahead of grade 2 at -2. Only weapons are ordered by sub
            // type; other equipment of equal grade and type falls back to the key.
            return std::tuple<int, int, int, int>{1, -as_int(r.grade()), as_int(base->type()),
                                                  is_weapon ? as_int(base->sub_type()) : 0};
          });
    case album_kind::CARD:
      return collect(
          ns_card::local_data::instance(), [](const auto& r) { return r.pick_enable(); },
          [](const auto& r) { return as_int(r.type()); });
    case album_kind::SOLDIER:
      return collect(
          ns_unit::soldier::local_data::instance(), [](const auto&) { return true; },
          [](const auto& r) {
            const bool is_normal = r.type() == ns_unit::soldier::soldier_enum::NORMAL;
            // Job tree 4 gives -4 and so precedes tree 1; other types share 0 and go by key.
            return std::pair<int, int>{-as_int(r.type()), is_normal ? -r.job_tree_index() : 0};
          });
    case album_kind::MONSTER:
      return collect(
          ns_unit::monster::local_data::instance(),
          [](const auto& r) { return r.monster_index() != ns_unit::monster::monster_enum::DEFENSE_BOSS; },
          [](const auto& r) {
            const bool is_boss = ns_unit::monster::monster_enum::is_boss_type(r.type());
            return std::pair<int, int>{is_boss ? 0 : 1, -as_int(r.type())};
          });
  }
  return {};
}

void album_pages::reset(int in_row_count) {
  row_count_ = std::max(0, in_row_count);
  current_page_ = 0;
  // Rounds up: 19 rows at 18 a spread give (19 + 17) / 18 = 2, and no rows give 0. The half-page
  // size must be above zero.
  max_page_ = (row_count_ + max_count() - 1) / max_count();
}

std::vector<int> album_pages::positions(int in_from) const {
  std::vector<int> out;
  // With half pages of 9 and 30 rows, spread 1 starts at 18 on the left and 27 on the right, where
  // the row count cuts the page to 27 through 29.
  const int first = current_page_ * max_count() + in_from;
  for (int at = first; at < first + half_ && at < row_count_; ++at) out.push_back(at);
  return out;
}

}  // namespace ns_album
