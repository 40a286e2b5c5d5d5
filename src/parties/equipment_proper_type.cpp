/*
 * Works out which weapon kind a hero uses, checks items against it, and words the popup that
 * explains the penalty. Both suitability checks end in get_weapon_sub_type: the inventory version
 * finds the item and passes its base data to the other. No state is kept, since the answers come
 * from the hero table and the team's inventory.
 */
#include "parties/equipment_proper_type.h"

#include <cmath>

#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "heroes/hero_mgr.h"
#include "items/equipment_base_data.h"
#include "items/equipment_enum.h"
#include "items/equipment_info.h"
#include "items/equipment_info_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_equipment {

namespace {

using sub_type = equipment_enum::sub_type;

// A ratio as the help text shows it: a percentage with one decimal, halves to even.
std::string percent(float in_ratio) {
  return util_mgr::instance().str_num(util_mgr::instance().convert_percent(in_ratio));
}

}  // namespace

int32_t proper_type_rules::get_weapon_sub_type(int32_t in_hero_index) const {
  if (in_hero_index == -1) return -1;
  const auto row = ns_unit::hero::hero_mgr::instance().get_data(in_hero_index);
  if (!row || !row->base_stat()) return -1;
  using hero_type = ns_unit::hero::hero_enum::type;
  const hero_type type = row->type();
  if (type != hero_type::ATTACK && type != hero_type::DEFENSE) return static_cast<int32_t>(sub_type::CANE);
  // Range matters just for ATTACK and DEFENSE: a short-range DEFENSE hero gets SWORD, while a
  // MAGIC hero has already left with CANE.
  const bool is_short = row->base_stat()->range_type == ns_unit::unit_enum::range_type::SHORT;
  return static_cast<int32_t>(is_short ? sub_type::SWORD : sub_type::BOW);
}

bool proper_type_rules::is_proper_type(const equipment_base_data* in_base, int32_t in_hero_index) const {
  // Hero -1 is refused before the item type is looked at, so even a ring suits nobody here.
  if (!in_base || in_hero_index == -1) return false;
  if (in_base->type() != equipment_enum::type::WEAPON) return true;
  // For a hero without a row the right side is -1, so a sword does not match, though a ring has
  // already passed above.
  return static_cast<int32_t>(in_base->sub_type()) == get_weapon_sub_type(in_hero_index);
}

bool proper_type_rules::is_proper_type(int32_t in_team, int32_t in_inventory_index, int32_t in_hero_index) const {
  if (in_inventory_index < 0) return false;
  const auto item = equipment_info_mgr::get_info_mgr(in_team).get_info_using_inventory_index(in_inventory_index);
  return item && is_proper_type(item->base_data().get(), in_hero_index);
}

bool proper_type_rules::show_proper_type_help_popup() {
  const lang_mgr& lang = lang_mgr::instance();
  std::string text = lang.get_text("EQUIP_IMPROPER_TYPE_HELP");
  ns_goods::fill_text(text, "{0}", lang.get_text("EQUIP_IMPROPER_TYPE_SWORD"));
  ns_goods::fill_text(text, "{1}", lang.get_text("EQUIP_IMPROPER_TYPE_BOW"));
  ns_goods::fill_text(text, "{2}", lang.get_text("EQUIP_IMPROPER_TYPE_CANE"));
  // Both percentages are read from the constants, so the text follows when a ratio changes.
  ns_goods::fill_text(text, "{3}", percent(equipment_enum::IMPROPER_TYPE_STAT_RATIO));
  ns_goods::fill_text(text, "{4}", percent(equipment_enum::IMPROPER_TYPE_ABILITY_RATIO));
  return ns_popup::popup_mgr::instance().show_common_popup(lang.get_text("EQUIP_IMPROPER_TYPE_TITLE"), text, {},
                                                           nullptr, {}, nullptr, true, false);
}

}  // namespace ns_equipment
