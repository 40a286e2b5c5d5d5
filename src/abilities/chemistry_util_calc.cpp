/*
 * Scores how well a full party's heroes fit together on a grid of eight ring slots around a
 * centre. calc_chemistry reads the party into a party_grid, runs calc_chemistry_slot for each
 * listed hero, then calc_team_score, which needs the slot items already stored. A ring hero links
 * to the centre and to the nearest hero each way round, while the centre links to the whole ring.
 * util_calc holds no state; results gather in the chemistry_data passed along.
 */
#include "abilities/chemistry_util_calc.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "abilities/ability_enum.h"

namespace ns_chemistry {

namespace {

using ce = chemistry_enum;
using ps = party_slot;

// The ring around the centre, in walking ("clockwise") order.
constexpr std::array<int32_t, 8> RING = {ps::LAST_TOP, ps::MID_TOP,  ps::FIRST_TOP, ps::FIRST_MID,
                                         ps::FIRST_BTM, ps::MID_BTM, ps::LAST_BTM,  ps::LAST_MID};

// Gives -1 for MID_MID too, since the centre is not on the ring; border_walk handles it before
// calling here.
int ring_position(int32_t in_slot) {
  for (int i = 0; i < static_cast<int>(RING.size()); ++i)
    if (RING[static_cast<std::size_t>(i)] == in_slot) return i;
  return -1;
}

int32_t hero_at(const party_view& in_party, int32_t in_slot) {
  for (const party_view::slot_hero& item : in_party.slots)
    if (item.slot == in_slot) return item.hero_index;
  return -1;
}

// UNKNOWN matches any home, so a pair with such a hero can be SUPER or NORMAL but not BAD.
bool is_same_home(int32_t a, int32_t b) {
  return a == hero_kind::UNKNOWN || b == hero_kind::UNKNOWN || a == b;
}

}  // namespace

int util_calc::border_walk(int32_t in_slot, bool in_is_clockwise, std::array<int32_t, 8>& out_slots) {
  if (in_slot == ps::NONE) return -1;
  const bool is_centre = in_slot == ps::MID_MID;
  const int start = is_centre ? 0 : ring_position(in_slot);
  if (start < 0) return -1;
  const int n = static_cast<int>(RING.size());
  // Going back one place is written as n - 1 places forward, which keeps pos from turning negative
  // before the modulo: from 0, (0 + 7) % 8 gives 7.
  const int step = in_is_clockwise ? 1 : n - 1;
  int count = 0;
  // The loop below leaves out its starting position, which is right for a ring hero's own slot,
  // but the centre has to visit RING[0] as well.
  if (is_centre) out_slots[static_cast<size_t>(count++)] = RING[0];
  // From FIRST_TOP (position 2) clockwise this visits positions 3 to 7, then 0 and 1: seven slots,
  // FIRST_MID first and MID_TOP last. The other way starts at MID_TOP and ends at FIRST_MID.
  for (int pos = (start + step) % n; pos != start; pos = (pos + step) % n)
    out_slots[static_cast<size_t>(count++)] = RING[static_cast<size_t>(pos)];
  return count;
}

std::optional<std::vector<int32_t>> util_calc::get_border_slot(int32_t in_slot, bool in_is_clockwise) {
  std::array<int32_t, 8> slots{};
  const int count = border_walk(in_slot, in_is_clockwise, slots);
  if (count < 0) return std::nullopt;
  return std::vector<int32_t>(slots.begin(), slots.begin() + count);
}

ce::line_type util_calc::calc_line_type(const hero_row_view* in_src, const hero_row_view* in_dst) {
  if (!in_src || !in_dst) return ce::line_type::NONE;
  // Home and type pull in opposite directions: a shared home helps and a shared type hurts. When
  // both match, or neither does, the line is NORMAL.
  const bool same_home = is_same_home(in_src->home_type, in_dst->home_type);
  const bool same_type = in_src->type == in_dst->type;
  if (same_home && !same_type) return ce::line_type::SUPER;
  if (!same_home && same_type) return ce::line_type::BAD;
  return ce::line_type::NORMAL;
}

ce::slot_buff_type util_calc::get_slot_buff_type(int32_t in_score) {
  // Each start value belongs to the higher type, so a score equal to SLOT_BUFF_NORMAL_START is
  // already NORMAL.
  if (in_score < ce::SLOT_BUFF_NORMAL_START) return ce::slot_buff_type::BAD;
  if (in_score < ce::SLOT_BUFF_SUPER_START) return ce::slot_buff_type::NORMAL;
  return ce::slot_buff_type::SUPER;
}

int32_t util_calc::get_line_score(ce::line_type in_type) {
  switch (in_type) {
    case ce::line_type::BAD: return ce::LINE_SCORE_BAD;
    case ce::line_type::NORMAL: return ce::LINE_SCORE_NORMAL;
    case ce::line_type::SUPER: return ce::LINE_SCORE_SUPER;
    default: return 0;
  }
}

int32_t util_calc::get_slot_score(ce::slot_buff_type in_type) {
  switch (in_type) {
    case ce::slot_buff_type::NORMAL: return ce::SLOT_SCORE_NORMAL;
    case ce::slot_buff_type::SUPER: return ce::SLOT_SCORE_SUPER;
    // A BAD slot lands here and adds nothing to the team score.
    default: return 0;
  }
}

float util_calc::get_slot_buff(ce::slot_buff_type in_type) {
  switch (in_type) {
    case ce::slot_buff_type::BAD: return ce::SLOT_BUFF_RATIO_BAD;
    case ce::slot_buff_type::NORMAL: return ce::SLOT_BUFF_RATIO_NORMAL;
    case ce::slot_buff_type::SUPER: return ce::SLOT_BUFF_RATIO_SUPER;
    default: return 0.0f;
  }
}

float util_calc::get_team_buff(ce::team_buff_type in_type) {
  switch (in_type) {
    case ce::team_buff_type::TYPE_1: return ce::TEAM_BUFF_RATIO_TYPE_1;
    case ce::team_buff_type::TYPE_2: return ce::TEAM_BUFF_RATIO_TYPE_2;
    case ce::team_buff_type::TYPE_3: return ce::TEAM_BUFF_RATIO_TYPE_3;
    case ce::team_buff_type::TYPE_4: return ce::TEAM_BUFF_RATIO_TYPE_4;
    case ce::team_buff_type::TYPE_5: return ce::TEAM_BUFF_RATIO_TYPE_5;
  }
  return 0.0f;
}

int32_t util_calc::get_total_line_score(const chemistry_data* in_data, int32_t in_slot) {
  if (!in_data || in_slot == ps::NONE) return 0;
  int32_t total = 0;
  for (int32_t other = ps::LAST_TOP; other < ps::END; ++other) {
    // The pair is looked up from in_slot's side for every other slot; pairs without a line add
    // nothing.
    if (other == in_slot) continue;
    if (const chemistry_line_data* line = in_data->get_line_item(in_slot, other)) total += get_line_score(line->line_type());
  }
  return total;
}

party_grid party_grid::read(int32_t in_team, const party_view& in_party) {
  const chemistry_links& links = chemistry_links::instance();
  party_grid grid;
  grid.hero_index.fill(-1);
  for (int32_t slot = 0; slot < ps::END; ++slot) {
    const int32_t hero = hero_at(in_party, slot);
    const size_t at = static_cast<size_t>(slot);
    grid.hero_index[at] = hero;
    // The hero index is kept even when the row is not, so row_at, not hero_index, decides whether
    // a slot takes part. The row is fetched only for a hero the side owns.
    if (hero >= 0 && links.has_hero && links.has_hero(in_team, hero) && links.hero_row) grid.rows[at] = links.hero_row(hero);
  }
  return grid;
}

bool util_calc::calc_chemistry_slot_internal(const party_grid& in_party, int32_t in_src_slot,
                                             const hero_row_view& in_src_row, int32_t in_slot, int32_t& io_score,
                                             chemistry_data& io_result) const {
  if (in_slot == ps::NONE || in_slot == in_src_slot) return false;
  const hero_row_view* row = in_party.row_at(in_slot);
  // An empty slot makes no line and returns false, which lets a ring hero's walk go on to the next
  // slot.
  if (!row) return false;
  const ce::line_type type = calc_line_type(&in_src_row, row);
  io_result.add_line_item(in_src_slot, in_slot, type);
  io_score += get_line_score(type);
  return true;
}

void util_calc::calc_chemistry_walk(const party_grid& in_party, int32_t in_src_slot, const hero_row_view& in_src_row,
                                    std::span<const int32_t> in_slots, int32_t& io_score,
                                    chemistry_data& io_result) const {
  const bool is_centre = in_src_slot == ps::MID_MID;
  for (int32_t slot : in_slots) {
    const bool made = calc_chemistry_slot_internal(in_party, in_src_slot, in_src_row, slot, io_score, io_result);
    // A ring hero's line reaches past empty slots but not past a hero. With the next slot empty
    // and the one after it filled, the second makes the line and the walk ends.
    if (made && !is_centre) return;
  }
}

bool util_calc::calc_chemistry_slot(const party_grid& in_party, int32_t in_slot, chemistry_data& io_result) const {
  const hero_row_view* row = in_party.row_at(in_slot);
  if (!row) return false;
  const int32_t hero = in_party.hero_index[static_cast<size_t>(in_slot)];
  int32_t score = 0;
  // The centre is tried apart from the walks, because RING does not contain it. A ring hero thus
  // scores at most three lines: the centre and one for each direction.
  if (in_slot != ps::MID_MID) calc_chemistry_slot_internal(in_party, in_slot, *row, ps::MID_MID, score, io_result);
  for (bool clockwise : {true, false}) {
    std::array<int32_t, 8> walk{};
    const int count = border_walk(in_slot, clockwise, walk);
    if (count > 0) calc_chemistry_walk(in_party, in_slot, *row, std::span(walk.data(), static_cast<size_t>(count)), score, io_result);
    // A second walk would meet the same eight slots in another order and count their scores twice.
    if (in_slot == ps::MID_MID) break;  // the centre's one walk covers the whole ring
  }
  io_result.add_slot_item(in_slot, hero, get_slot_buff_type(score));
  return true;
}

void util_calc::calc_team_score(int32_t in_team, int32_t in_scene, chemistry_data& io_result) const {
  int32_t score = 0;
  for (int32_t slot : io_result.slot_index_list())
    if (const chemistry_slot_data* item = io_result.get_slot_item(slot)) score += get_slot_score(item->buff_type());
  const chemistry_links& links = chemistry_links::instance();
  if (links.team_ability_ratio) {
    // Fractions are dropped, so a bonus of 2.7 adds 2. A negative bonus of a whole point or more
    // fails the test below and leaves the score as it is.
    const float add = std::trunc(links.team_ability_ratio(ns_ability::ability_enum::CHEMISTRY_ADD, in_scene, in_team));
    // A bonus past any reachable score cannot change the buff type; capping
    // it keeps the conversion defined.
    if (add >= 0.0f) score += static_cast<int32_t>(std::min(add, static_cast<float>(ce::TEAM_SCORE_MAX * 1000)));
  }
  io_result.set_team_score(score);
}

std::shared_ptr<chemistry_data> util_calc::calc_chemistry(int32_t in_team, int32_t in_scene, int32_t in_stage_index,
                                                          int32_t in_set_index) const {
  const chemistry_links& links = chemistry_links::instance();
  if (!links.has_hero_store || !links.has_hero_store(in_team) || !links.party_of) return nullptr;
  const std::optional<party_view> party = links.party_of(in_team, in_scene, in_stage_index, in_set_index);
  if (!party || !party->is_party_full) return nullptr;
  // The set index comes from the party that was found, not from the argument, which can be -1 as
  // in refresh_global_buff.
  auto result = std::make_shared<chemistry_data>(in_team, in_scene, in_stage_index, party->set_index);
  const party_grid grid = party_grid::read(in_team, *party);
  // The return value is not needed: a slot without a usable hero gets no slot item, and
  // calc_team_score goes over the stored items only.
  for (const party_view::slot_hero& item : party->slots) calc_chemistry_slot(grid, item.slot, *result);
  calc_team_score(in_team, in_scene, *result);
  return result;
}

}  // namespace ns_chemistry
