/*
 * Fills a store keyed by atlas type from a constant table when the instance is first used, then
 * answers lookups from that store. The stored items keep only the path and file name, so code that
 * needs the table order or the start-up flag reads the rows through the span instead.
 */
#include "frame/atlas_info.h"

#include <array>

namespace ns_atlas {
namespace {

using T = atlas_enum;
// The size is written out: an 18th row fails to compile until it is raised, while a removed row
// would leave a zeroed one whose empty file name init_item turns away.
constexpr std::array<atlas_row, 17> TABLE = {{
    {T::INGAME, "general/ingame", "ingame", true},
    {T::COMMON, "general/common", "common", true},
    {T::COMMON2, "general/common", "common2", true},
    {T::HERO_PIC, "pic/hero", "hero", true},
    {T::HERO_BIG_PIC, "pic/hero", "hero_big", true},
    {T::SHOP, "contents/shop", "shop", false},
    {T::TACTICS, "contents/tactics", "tactics", false},
    {T::HERO_MANAGE, "contents/hero_manage", "hero_manage", false},
    {T::CARD_PIC, "pic/card", "card", true},
    {T::CARD_MONSTER_PIC, "pic/card", "card_monster", true},
    {T::SOLDIER_PIC, "pic/soldier", "soldier", true},
    {T::EQUIPMENT1_PIC, "pic/equipment", "equipment1", true},
    {T::EQUIPMENT2_PIC, "pic/equipment", "equipment2", true},
    {T::TROPHY_PIC, "pic/trophy", "trophy", true},
    {T::MONSTER_PIC, "pic/monster", "monster", true},
    {T::BOSS_INGREDIENT_PIC, "pic/boss_ingredient", "boss_ingredient", true},
    {T::TALK_PIC, "pic/talk", "talk", true},
}};

}  // namespace

std::span<const atlas_row> atlas_table() { return TABLE; }

atlas_info_mgr& atlas_info_mgr::instance() {
  static atlas_info_mgr mgr;
  return mgr;
}

atlas_info_mgr::atlas_info_mgr() {
  for (const atlas_row& row : TABLE) init_item(row.type, row.path, row.filename);
}

int atlas_info_mgr::init_item(atlas_enum::type in_type, std::string_view in_path, std::string_view in_filename) {
  if (in_filename.empty()) return 0;
  // Both views are copied into strings here, so the caller's text need not outlive the call.
  return items_.add(in_type, std::make_shared<const atlas_info>(std::string(in_path), std::string(in_filename)));
}

const atlas_info* atlas_info_mgr::get_item(atlas_enum::type in_type) const {
  return items_.get_item(in_type).get();
}

std::string atlas_info_mgr::get_path(atlas_enum::type in_type) const {
  const atlas_info* info = get_item(in_type);
  return info ? info->path() : std::string();
}

std::string atlas_info_mgr::get_filename(atlas_enum::type in_type) const {
  const atlas_info* info = get_item(in_type);
  return info ? info->filename() : std::string();
}

}  // namespace ns_atlas
