/*
 * Builds four dark eye stage definitions from literal rows. Each make() fills one stage_row and
 * hands it to make_from, which assembles the picture paths, creates the dark_eye_data and then
 * adds the monsters and the tier rewards to it. Nothing is cached, so every call gives a new
 * object.
 */
#include "arena/dark_eye/util_dark_eye_data_makers.h"

#include <array>
#include <initializer_list>
#include <string>

#include "frame/scene_enum.h"
#include "ui/pic_enums.h"

namespace ns_dark_eye {
namespace {

using S = ns_scene::scene_enum;
using R = ns_reward::reward_enum;

constexpr const char* NAME_LANG = "DARK_EYE";
constexpr const char* OVERVIEW_BG = "prefab/background/dungeon/overview/bg/dungeon_martin";
constexpr const char* REAL_BG = "prefab/background/dungeon/real/bg/dungeon_martin";
// The equipment pick type LOW and the blue soul stone.
constexpr int32_t EQUIPMENT_PICK_LOW = 30;
constexpr int32_t SOUL_STONE_BLUE = 0;

// Rows are filled by position, and neighbouring int32_t fields would swap without a compile error,
// so the braces must keep this order. The star stone row ends its numbers with lv_start 70, lv_add
// 15 and count 20.
struct stage_row {
  int32_t scene;
  int32_t reward_type;
  int32_t reward_index;
  int32_t name_index;
  const char* field;  // the field picture's number
  int32_t lv_start;
  int32_t lv_add;
  int32_t count;
  // Refers to an array that lives with the braces in make(). Copying a row does not copy the
  // numbers, so a row must not be kept beyond the make_from call.
  std::initializer_list<int32_t> monsters;
  // The position is the tier: the star stone row gives 200 for tier 0 and 20 for tier 9. A shorter
  // list would leave the remaining tiers at 0.
  std::array<int32_t, 10> reward_by_tier;
};

std::shared_ptr<dark_eye_data> make_from(const stage_row& in_row) {
  // A std::string, because two char pointers cannot be joined with +. Field "7" gives an overview
  // and a real path that both end in field/7.
  const std::string field = in_row.field;
  dark_eye_data::paths paths{OVERVIEW_BG, "prefab/background/game/overview/field/" + field, REAL_BG,
                             "prefab/background/game/real/field/" + field};
  auto data = std::make_shared<dark_eye_data>(in_row.scene, in_row.reward_type, in_row.reward_index, NAME_LANG,
                                              in_row.name_index, std::move(paths), in_row.lv_start, in_row.lv_add,
                                              in_row.count);
  for (int32_t monster : in_row.monsters) data->add_monster(monster);
  for (int32_t tier = 0; tier < static_cast<int32_t>(in_row.reward_by_tier.size()); ++tier)
    data->add_reward_value(tier, in_row.reward_by_tier[static_cast<size_t>(tier)]);
  return data;
}

}  // namespace

// LANCER, SOUL_LIGHT3, SKELETON_MAGICIAN, SKELETON_MACE, POISON_PURPLE,
// SLIME_HEDGEHOG, SLIME_HEDGEHOG_S, BLACK_STONE3, SKELETON_HIGH.
std::shared_ptr<dark_eye_data> util_dark_eye_data_star_stone::make() const {
  return make_from({S::DARK_EYE_STAR_STONE, R::GOODS, ns_goods::goods_enum::STAR_STONE, 3, "7", 70, 15, 20,
                    {56, 36, 24, 62, 85, 21, 88, 33, 18},
                    {200, 170, 155, 140, 120, 100, 80, 60, 40, 20}});
}

// WOOM, POISON_BLACK, POODING_DARK, DARK_KNIGHT, MIGUEL1, MIGUEL1_S, DWARF_DARK.
std::shared_ptr<dark_eye_data> util_dark_eye_data_ruby::make() const {
  return make_from({S::DARK_EYE_RUBY, R::GOODS, ns_goods::goods_enum::RUBY, 4, "4", 80, 20, 25,
                    {65, 81, 2, 59, 40, 89, 68},
                    {12, 9, 8, 7, 6, 5, 4, 3, 2, 1}});
}

// KUMA, POISON_GREEN, SOUL_LIGHT2, SKELETON_ARCHER_HIGH, POISON_BLUE, UNDEAD_AX, MIGUEL2.
std::shared_ptr<dark_eye_data> util_dark_eye_data_soul_stone_blue::make() const {
  return make_from({S::DARK_EYE_SOUL_STONE_BLUE, R::SOUL_STONE, SOUL_STONE_BLUE, 2, "3", 60, 10, 25,
                    {50, 84, 35, 61, 82, 26, 41},
                    {50, 40, 37, 33, 30, 25, 20, 15, 10, 5}});
}

// GRUUL, POISON, IRON_BALL, BLACK_STONE2, SLIME_DARK, SLIME_DARK_S, SKELETON_SORCERER, MIGUEL3.
std::shared_ptr<dark_eye_data> util_dark_eye_data_equipment_free_low::make() const {
  // The 0 in the monster list is a real entry, SLIME_DARK, and not an end mark.
  return make_from({S::DARK_EYE_EQUIPMENT_FREE_LOW, R::EQUIPMENT_FREE, EQUIPMENT_PICK_LOW, 1, "10", 50, 5, 20,
                    {49, 43, 38, 32, 0, 87, 6, 42},
                    {20, 18, 16, 14, 12, 10, 8, 6, 4, 2}});
}

}  // namespace ns_dark_eye
