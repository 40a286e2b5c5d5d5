/*
 * Turns a save type into its name, using the type's number as the table index, so the table must
 * keep the enumeration's order.
 */
#include "frame/save_data_enum.h"

#include <array>

namespace ns_save_data {

namespace {

// Indexed by the type's number.
constexpr std::array<std::string_view, save_data_enum::END> LOWER_NAMES = {
    "hero", "soldier", "soldier_equip", "stage", "card", "card_equip", "equipment", "equipment_equip",
    "party", "user", "game", "tactics", "tactics_save", "trophy", "equipment_ingredient",
    "equipment_analyze", "equipment_make", "card_ingredient", "boss_ingredient", "tutorial", "story",
    "reward_box", "reward_box_key", "upgrade_ingredient", "collection", "hero_free", "equipment_free",
    "card_free", "story_note", "dungeon", "soul_stone",
};

}  // namespace

std::string_view save_data_enum::lower_name(type in_type) {
  // END is 31, one past the last entry; -1 cast to size_t would be a huge index.
  if (in_type < 0 || in_type >= END) return {};
  return LOWER_NAMES[static_cast<size_t>(in_type)];
}

}  // namespace ns_save_data
