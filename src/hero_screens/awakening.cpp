/*
 * Supplies the awakening values and texts for the hero growth screen. action answers what a level
 * costs and needs, awakeninig words the description and carries out the step, and both leave the
 * tables and rules to hero_mgr. Costs and needs are looked up by the level the hero has now, the
 * unlocked ability by the level after it.
 */
#include "hero_screens/awakening.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"

namespace ns_hero_ui::manage::hero_ability::awakening {

namespace {
using ns_unit::hero::hero_mgr;
using ns_upgrade_ingredient::upgrade_ingredient_enum;
}  // namespace

int32_t action::level_of(const ns_unit::hero::hero_info& in_info) const { return in_info.awakening(); }

bool action::is_max(int32_t in_lv) const { return in_lv >= ns_unit::hero::hero_enum::AWAKENING_MAX; }

std::string action::str_lv(int32_t in_lv) const { return ns_unit::unit_mgr::str_awakening_lv(in_lv); }

int32_t action::cost_of(int32_t in_lv) const { return hero_mgr::instance().get_awakening_cost(in_lv); }

std::string action::str_need_card(int32_t in_lv, int32_t in_card) {
  return str_need_line(lang_mgr::instance().get_text("CARD"), in_card,
                       hero_mgr::instance().get_awakening_need_card(in_lv));
}

std::string action::str_need_item(int32_t in_lv) {
  // The qualifier is needed: the plain name would find this one-argument method instead.
  return growth_action::str_need_item(upgrade_ingredient_enum::B, hero_mgr::instance().get_awakening_need_item(in_lv));
}

std::string action::str_need(const ns_unit::hero::hero_info& in_info) const {
  const int32_t lv = in_info.awakening();
  return str_need_card(lv, in_info.card()) + "\n" + str_need_item(lv);
}

std::string awakeninig::str_desc(const ns_unit::hero::hero_info& in_info) const {
  const std::string& first = lang_mgr::instance().get_text("AWAKENING_DESC1");
  const int32_t a = in_info.awakening();
  // At the maximum there is no next step, so the text ends here, before the lookups for it.
  if (a >= ns_unit::hero::hero_enum::AWAKENING_MAX) return first;
  const hero_mgr& heroes = hero_mgr::instance();
  const int32_t need_lv = heroes.get_awakening_need_lv(a);
  // A hero at awakening 2 is shown what step 3 unlocks, worked out with its current skill attack.
  const std::string unlock =
      heroes.str_ability_unlock(static_cast<int32_t>(in_info.index()), ns_unit::hero::hero_enum::grow_type::AWAKENING,
                                a + 1, in_info.stat()->skill_attack(), true);
  std::string text = first + "\n" + str_key("STAR_ADD_DESC2", {"10"}) + "\n" + str_key("STAR_ADD_DESC3", {unlock});
  // The level warning goes on top, and only below the needed level: with 40 needed, level 39 gets
  // it and level 40 doesn't.
  if (in_info.lv() < need_lv) text = str_lv_fail(need_lv, in_info.lv()) + "\n" + text;
  return text;
}

bool awakeninig::grow(int32_t in_hero_index) const {
  return hero_mgr::instance().awakening(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
}

void build_awakening_part(engine::game_object& io_part) {
  build_growth_children<action>(io_part);
  io_part.add_component<awakeninig>();
}

}  // namespace ns_hero_ui::manage::hero_ability::awakening
