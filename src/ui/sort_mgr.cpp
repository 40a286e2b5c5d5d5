/*
 * Maps a sort order to its display name by trying four sources: stat names, scene names, numbered
 * set labels and a table of fixed text keys. The groups don't overlap, so each order has one
 * source. The range tests rely on the enum's order, so a new order must be placed with its group
 * and given a source, or its name comes out empty.
 */
#include "ui/sort_mgr.h"

#include <iterator>
#include <string_view>

#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "ui/widget_links.h"

namespace ns_sort {

namespace {

using E = sort_enum;

using SC = ns_scene::scene_enum;

constexpr scene_sort_pair k_scene_sort_pairs[] = {
    {SC::GAME, E::SCENE_GAME},
    {SC::DUNGEON_BOSS, E::SCENE_DUNGEON_BOSS},
    {SC::DUNGEON_SLIME, E::SCENE_DUNGEON_SLIME},
    {SC::DUNGEON_FIRE_MOUNTAIN, E::SCENE_DUNGEON_FIRE_MOUNTAIN},
    {SC::DUNGEON_MARTIN, E::SCENE_DUNGEON_MARTIN},
    {SC::PVP_BASIC, E::SCENE_PVP_BASIC},
    {SC::GUILD_BATTLE, E::SCENE_GUILD_BATTLE},
    {SC::DARK_EYE_EQUIPMENT_FREE_LOW, E::SCENE_DARK_EYE_EQUIPMENT_FREE_LOW},
    {SC::DARK_EYE_SOUL_STONE_BLUE, E::SCENE_DARK_EYE_SOUL_STONE_BLUE},
    {SC::DARK_EYE_STAR_STONE, E::SCENE_DARK_EYE_STAR_STONE},
    {SC::DARK_EYE_RUBY, E::SCENE_DARK_EYE_RUBY},
    {SC::INFINITY_TOWER, E::SCENE_INFINITY_TOWER},
};
// 48 - 36 = 12 rows. This catches a scene order added without a row, but not a wrong pairing.
static_assert(std::size(k_scene_sort_pairs) == E::END - E::SCENE_GAME);

struct fixed_name {
  E::type type;
  std::string_view key;
};

constexpr fixed_name k_fixed_names[] = {
    {E::PARTY, "SORT_PARTY"},
    {E::DPS, "SORT_DPS"},
    {E::LV, "SORT_LV"},
    {E::TYPE, "SORT_TYPE"},
    {E::GRADE, "GRADE"},
    {E::STAT_OVERVIEW, "OVERVIEW"},
    {E::STAT_DAMAGE_FORMULA, "DAMAGE_FORMULA"},
    {E::STAT_RESISTANCE_FORMULA, "RESISTANCE_FORMULA"},
    {E::STAT_ATTACK_SPEED_FORMULA, "ATK_SPEED_FORMULA"},
    {E::SET_ATTACK, "GUILD_ATTACK"},
    {E::SET_DEFENSE, "GUILD_DEFENSE"},
};

std::string str_stat(int in_stat_index) {
  // The link may be unset, so it is tested before the call.
  const auto& link = ns_ui::widget_links::instance().stat_name;
  return link ? link(in_stat_index) : std::string();
}

std::string str_scene(int in_scene_index) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes ? scenes->str_name(in_scene_index) : std::string();
}

// The stage battle scene's set label: "TAB_TEAM" with the set number 1..5.
std::string str_set(int in_set_number) {
  std::string text = lang_mgr::instance().get_text("TAB_TEAM");
  // Only the first placeholder is replaced: "Team {0}" with 2 becomes "Team 2". A text without one
  // is returned unchanged.
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(in_set_number));
  return text;
}

}  // namespace

sort_mgr& sort_mgr::instance() {
  static sort_mgr mgr;
  return mgr;
}

int sort_mgr::get_stat_index(int in_sort_type) const {
  // STAT_ATK is 6, so STAT_HP, 10, gives 4. The three formula orders lie just past the range and
  // get their names from k_fixed_names.
  if (in_sort_type < E::STAT_ATK || in_sort_type > E::STAT_RESISTANCE_SLOW) return -1;
  return in_sort_type - E::STAT_ATK;
}

int sort_mgr::get_scene_index(int in_sort_type) {
  for (const scene_sort_pair& pair : k_scene_sort_pairs)
    if (pair.sort == in_sort_type) return pair.scene;
  return -1;
}

// The table has static storage, so the span stays valid for the whole run.
std::span<const scene_sort_pair> sort_mgr::scene_sort_pairs() { return k_scene_sort_pairs; }

std::string sort_mgr::str_type(int in_sort_type) const {
  if (const int stat = get_stat_index(in_sort_type); stat >= 0) return str_stat(stat);
  if (const int scene = get_scene_index(in_sort_type); scene >= 0) return str_scene(scene);
  // SET_1 is 29, so SET_3, 31, gives set number 3.
  if (in_sort_type >= E::SET_1 && in_sort_type <= E::SET_5) return str_set(in_sort_type - E::SET_1 + 1);
  for (const fixed_name& row : k_fixed_names)
    if (row.type == in_sort_type) return lang_mgr::instance().get_text(row.key);
  return {};
}

}  // namespace ns_sort
