/*
 * Supplies the gold awakening rules to the shared growth panel and action block. The base classes
 * drive the drawing and the confirmation, and the overrides here read the hero's gold awakening
 * level and ask the hero manager for cost, material and level limits. A confirmed step ends in
 * grow, which leaves the decision to the hero manager.
 */
#include "hero_screens/gold_awakening.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "units/unit_mgr.h"

namespace ns_hero_ui::manage::hero_ability::gold_awakening {

namespace {
using ns_unit::hero::hero_mgr;
}  // namespace

int32_t action::level_of(const ns_unit::hero::hero_info& in_info) const { return in_info.gold_awakening(); }

bool action::is_max(int32_t in_lv) const { return in_lv >= ns_unit::hero::hero_enum::GOLD_AWAKENING_MAX; }

std::string action::str_lv(int32_t in_lv) const { return ns_unit::unit_mgr::str_gold_awakening_lv(in_lv); }

int32_t action::cost_of(int32_t in_lv) const { return hero_mgr::instance().get_gold_awakening_cost(in_lv); }

std::string action::str_need_item(int32_t in_lv) {
  // The base name must be spelled out: the one-argument function here hides the two-argument one
  // it calls.
  return growth_action::str_need_item(ns_upgrade_ingredient::upgrade_ingredient_enum::C,
                                      hero_mgr::instance().get_gold_awakening_need_item(in_lv));
}

std::string action::str_need(const ns_unit::hero::hero_info& in_info) const {
  return str_need_item(in_info.gold_awakening());
}

std::string gold_awakening::str_desc(const ns_unit::hero::hero_info& in_info) const {
  if (in_info.gold_awakening() >= ns_unit::hero::hero_enum::GOLD_AWAKENING_MAX)
    return util_mgr::instance().str_line(lang_mgr::instance().get_text("TRANSCEDENCE_MAX_HELP"));
  const int32_t need_lv = hero_mgr::instance().get_gold_awakening_need_lv();
  // The gain is fixed at 3 levels. A hero at 49 with a needed level of 50 gets the red failure
  // line above it; at 50 the gain stands alone.
  std::string text = str_key("STAR_ADD_DESC2", {"3"});
  if (in_info.lv() < need_lv) text = str_lv_fail(need_lv, in_info.lv()) + "\n" + text;
  return text;
}

bool gold_awakening::grow(int32_t in_hero_index) const {
  return hero_mgr::instance().gold_awakening(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
}

void build_gold_awakening_part(engine::game_object& io_part) {
  build_growth_children<action>(io_part);
  io_part.add_component<gold_awakening>();
}

}  // namespace ns_hero_ui::manage::hero_ability::gold_awakening
