/*
 * Supplies the star-specific answers that the shared growth panel asks for: the current level, the
 * cap, the cost, the needed items and the description. All numbers come from the hero manager's
 * lookups, and the upgrade itself is handed to the same manager.
 */
#include "hero_screens/hero_manage/star_add.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"

namespace ns_hero_ui::manage::hero_ability::star_add {

namespace {
using ns_unit::hero::hero_mgr;
}  // namespace

// Star 0 or below becomes -1, while star 3 stays 3.
int32_t action::level_of(const ns_unit::hero::hero_info& in_info) const {
  return in_info.star() > 0 ? in_info.star() : -1;
}

bool action::is_max(int32_t in_lv) const { return in_lv >= ns_unit::hero::hero_enum::STAR_MAX; }

std::string action::str_lv(int32_t in_lv) const { return ns_unit::unit_mgr::str_star(in_lv); }

int32_t action::cost_of(int32_t in_lv) const { return hero_mgr::instance().get_star_add_cost(in_lv); }

// The item need is looked up with the current star, not the one being bought.
std::string action::str_need(const ns_unit::hero::hero_info& in_info) const {
  return str_need_item(ns_upgrade_ingredient::upgrade_ingredient_enum::C,
                       hero_mgr::instance().get_star_add_need_item(in_info.star()));
}

// At the cap just the first text is returned, since there is no next star to describe. Below it, a
// hero with 2 stars gets the ability unlocked at star 3, hence s + 1.
std::string star_add::str_desc(const ns_unit::hero::hero_info& in_info) const {
  const std::string& first = lang_mgr::instance().get_text("STAR_ADD_DESC1");
  const int32_t s = in_info.star();
  if (s >= ns_unit::hero::hero_enum::STAR_MAX) return first;
  const std::string unlock =
      hero_mgr::instance().str_ability_unlock(static_cast<int32_t>(in_info.index()),
                                              ns_unit::hero::hero_enum::grow_type::STAR_ADD, s + 1,
                                              in_info.stat()->skill_attack(), true);
  std::string text = first + "\n" + str_key("STAR_ADD_DESC2", {"10"}) + "\n" + str_key("STAR_ADD_DESC3", {unlock});
  // The level warning goes in front, so what blocks the upgrade is read first.
  if (!in_info.is_lv_max()) text = str_lv_fail(in_info.lv_max(), in_info.lv(), "STAR_ADD_LV_FAIL") + "\n" + text;
  return text;
}

bool star_add::grow(int32_t in_hero_index) const {
  return hero_mgr::instance().star_add(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
}

void build_star_add_part(engine::game_object& io_part) {
  build_growth_children<action>(io_part);
  io_part.add_component<star_add>();
}

}  // namespace ns_hero_ui::manage::hero_ability::star_add
