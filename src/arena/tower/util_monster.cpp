/*
 * Builds a floor's monster list from two fixed tables and keeps no state between calls. The floor
 * becomes a block, the block modulo 20 picks the boss, and that result modulo 10 picks the monster
 * row. Floor 110 is block 11, so it takes row 1 and then BEAST.
 */
#include "arena/tower/util_monster.h"

#include <array>
#include <cmath>

#include "units/monster_enum.h"

namespace ns_infinity_tower {
namespace {

using M = ns_unit::monster::monster_enum;

// Blocks k and k + 10 share their monsters; only the boss differs.
const std::array<std::vector<int32_t>, 10>& block_monsters() {
  // Row 0 serves the blocks divisible by 10, so floors 1 to 10 use row 1.
  static const std::array<std::vector<int32_t>, 10> table = {{
      {M::MIGUEL1, M::MIGUEL1_S, M::MIGUEL2, M::MIGUEL2_S, M::MIGUEL3, M::MIGUEL3_S},
      {M::MOGLE, M::MOGLE_ARCHER, M::SLIME, M::SLIME_S, M::POODING, M::BLACK_STONE1, M::DINI},
      {M::POISON, M::IRON_BALL, M::POODING, M::BLACK_STONE2, M::BUCKY_MINI},
      {M::POISON_BLUE, M::UNDEAD_AX, M::MIGUEL2, M::MIGUEL2_S, M::SKELETON_SNIPER_S},
      {M::POISON_GRAY, M::POODING_MINT, M::SKELETON, M::SKELETON_ARCHER},
      {M::SLIME_DARK_S, M::MIGUEL3_S, M::BLACK_PRIEST, M::SKELETON_MAGICIAN, M::BUCKY_MINI, M::BUCKY},
      {M::POISON_GREEN, M::SOUL_LIGHT2, M::SKELETON_ARCHER_HIGH, M::KNIFE_BEAR_LONG, M::BALL},
      {M::POISON_PURPLE, M::SLIME_HEDGEHOG, M::SLIME_HEDGEHOG_S, M::BLACK_STONE3, M::SKELETON_HIGH},
      {M::POISON_BLACK, M::POODING_DARK, M::DARK_KNIGHT, M::KNIFE_BEAR_LONG, M::DWARF_DARK},
      {M::SOUL_LIGHT3, M::SKELETON_MAGICIAN, M::SKELETON_MACE, M::SKELETON_ARCHER, M::SKELETON_SORCERER,
       M::DWARF_DARK},
  }};
  return table;
}

// Indexed by the block modulo 20 with no shift: floor 20 is block 2 and gets LEMA.
constexpr std::array<int32_t, 20> BLOCK_BOSS = {
    M::DEUS, M::SKELETON_KING, M::LEMA,  M::MAHOM, M::BULKA,     M::MELISA_S, M::DEKOO,       M::NABRI,
    M::UMPARU, M::ASMO,        M::DEUS,  M::BEAST, M::GRUUL,     M::ADOON,    M::SLIME_BIG,   M::GUESDE,
    M::KUMA,   M::MELISA_RUIN, M::WOOM,  M::LANCER};

}  // namespace

// The division is in float so that the fraction survives to be rounded up: floor 10 gives 1, floor
// 11 gives 1.1 and so 2.
int32_t util_monster::block_of(int32_t in_floor) {
  return static_cast<int32_t>(std::ceil(static_cast<float>(in_floor) / 10.0f));
}

std::optional<std::vector<int32_t>> util_monster::make_monster_index_list(int32_t in_floor) const {
  // A negative block would leave a negative remainder, which the cast to size_t would turn into a
  // huge index.
  if (in_floor < 1) return std::nullopt;
  const int32_t k = block_of(in_floor) % 20;
  std::vector<int32_t> out;
  const bool is_big_boss = in_floor % 100 == 0;
  if (is_big_boss) out.push_back(M::DRAGON_RED);
  const auto& monsters = block_monsters()[static_cast<size_t>(k % 10)];
  out.insert(out.end(), monsters.begin(), monsters.end());
  // Floor 100 is a multiple of 10 too, so without the second test it would get a block boss after
  // the dragon.
  if (in_floor % 10 == 0 && !is_big_boss) out.push_back(BLOCK_BOSS[static_cast<size_t>(k)]);
  return out;
}

}  // namespace ns_infinity_tower
