#pragma once
// The chemistry calculation: lines between neighbouring heroes, each hero's
// slot score and buff type, and the team score. Draws nothing; reads parties,
// heroes and team-wide buffs through chemistry_links.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "abilities/chemistry_data.h"
#include "abilities/chemistry_links.h"

namespace ns_chemistry {

// A party's heroes by slot with their rows, read once per computation; a
// slot without a usable hero (empty, not in the side's store, no row) has none.
struct party_grid {
  std::array<int32_t, party_slot::END> hero_index{};
  std::array<std::optional<hero_row_view>, party_slot::END> rows{};

  static party_grid read(int32_t in_team, const party_view& in_party);
  const hero_row_view* row_at(int32_t in_slot) const {
    return in_slot >= 0 && in_slot < party_slot::END && rows[static_cast<size_t>(in_slot)]
               ? &*rows[static_cast<size_t>(in_slot)]
               : nullptr;
  }
};

class util_calc {
 public:
  static constexpr std::string_view TAG = "ns_chemistry.util_calc";

  // One party set's result; null for no hero store, no party or a party
  // that is not full.
  std::shared_ptr<chemistry_data> calc_chemistry(int32_t in_team, int32_t in_scene, int32_t in_stage_index,
                                                 int32_t in_set_index) const;

  // The ring slots a walk from the slot visits, nearest first (the centre:
  // all eight from LAST_TOP clockwise); none for -1 or a slot off the grid.
  static std::optional<std::vector<int32_t>> get_border_slot(int32_t in_slot, bool in_is_clockwise);
  // The line two hero rows form; NONE when a row is missing.
  static chemistry_enum::line_type calc_line_type(const hero_row_view* in_src, const hero_row_view* in_dst);
  static chemistry_enum::slot_buff_type get_slot_buff_type(int32_t in_score);
  static int32_t get_line_score(chemistry_enum::line_type in_type);
  static int32_t get_slot_score(chemistry_enum::slot_buff_type in_type);
  static float get_slot_buff(chemistry_enum::slot_buff_type in_type);
  static float get_team_buff(chemistry_enum::team_buff_type in_type);
  // The sum of the scores of the lines joining the slot to the other slots.
  static int32_t get_total_line_score(const chemistry_data* in_data, int32_t in_slot);

  // One hero's slot: its lines, score and buff type; false when the slot
  // holds no usable hero.
  bool calc_chemistry_slot(const party_grid& in_party, int32_t in_slot, chemistry_data& io_result) const;
  // Adds the side's team score to the result.
  void calc_team_score(int32_t in_team, int32_t in_scene, chemistry_data& io_result) const;

 private:
  // A walk along a list of slots; a ring hero stops at its first line.
  void calc_chemistry_walk(const party_grid& in_party, int32_t in_src_slot, const hero_row_view& in_src_row,
                           std::span<const int32_t> in_slots, int32_t& io_score, chemistry_data& io_result) const;
  // The walk of get_border_slot into a fixed array; its length, -1 for none.
  static int border_walk(int32_t in_slot, bool in_is_clockwise, std::array<int32_t, 8>& out_slots);
  // One line from the source slot to the slot; false when none was made.
  bool calc_chemistry_slot_internal(const party_grid& in_party, int32_t in_src_slot, const hero_row_view& in_src_row,
                                    int32_t in_slot, int32_t& io_score, chemistry_data& io_result) const;
};

}  // namespace ns_chemistry
