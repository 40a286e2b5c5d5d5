/*
 * Supplies the shared growth panel with the level, cap, cost, needs and description of the next
 * transcendence step. Needs are looked up by the hero's current step, and the hero manager carries
 * out the upgrade.
 */
#include "hero_screens/hero_manage/transcedence.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "heroes/hero_info.h"
#include "heroes/hero_mgr.h"
#include "units/unit_mgr.h"

namespace ns_hero_ui::manage::hero_ability::transcedence {

namespace {
using ns_unit::hero::hero_mgr;
// Feeds the description text alone; changing it here does not change any stat.
constexpr float STAT_GAIN = 0.07f;
}  // namespace

int32_t action::level_of(const ns_unit::hero::hero_info& in_info) const { return in_info.transcedence(); }

bool action::is_max(int32_t in_lv) const { return in_lv >= ns_unit::hero::hero_enum::TRANSCEDENCE_MAX; }

std::string action::str_lv(int32_t in_lv) const { return ns_unit::unit_mgr::str_transcedence_lv(in_lv); }

int32_t action::cost_of(int32_t in_lv) const { return hero_mgr::instance().get_transcedence_cost(in_lv); }

// Takes the card count as an argument, so the line can be built without a hero at hand.
std::string action::str_need_card(int32_t in_lv, int32_t in_card) {
  return str_need_line(lang_mgr::instance().get_text("CARD"), in_card,
                       hero_mgr::instance().get_transcedence_need_card(in_lv));
}

// This one-argument version hides the base class's function of the same name, so the call has to
// name growth_action; unqualified, it would not find the two-argument one.
std::string action::str_need_item(int32_t in_lv) {
  return growth_action::str_need_item(ns_upgrade_ingredient::upgrade_ingredient_enum::A,
                                      hero_mgr::instance().get_transcedence_need_item(in_lv));
}

std::string action::str_need(const ns_unit::hero::hero_info& in_info) const {
  const int32_t lv = in_info.transcedence();
  return str_need_card(lv, in_info.card()) + "\n" + str_need_item(lv);
}

// At the cap the text stops after the gain line, before any level need is looked up for a step
// that does not exist.
std::string transcedence::str_desc(const ns_unit::hero::hero_info& in_info) const {
  const lang_mgr& lang = lang_mgr::instance();
  // The cast cuts off decimals, so the text shows a whole percentage.
  const std::string percent =
      std::to_string(static_cast<int>(util_mgr::instance().convert_percent(STAT_GAIN)));
  const std::string first =
      str_key("TRANSCEDENCE_DESC1", {lang.get_text("ATK"), lang.get_text("DEF"), lang.get_text("SKILL_ATK"),
                                     lang.get_text("SKILL_DEF"), lang.get_text("HP"), percent});
  const int32_t t = in_info.transcedence();
  if (t >= ns_unit::hero::hero_enum::TRANSCEDENCE_MAX) return first;
  const int32_t need_lv = hero_mgr::instance().get_transcedence_need_lv(t);
  std::string text = first + "\n" + str_key("STAR_ADD_DESC2", {"10"});
  // The comparison is strict: with a need of 80, level 79 puts the warning on top and level 80
  // does not.
  if (in_info.lv() < need_lv) text = str_lv_fail(need_lv, in_info.lv(), "TRANSCEDENCE_LV_FAIL") + "\n" + text;
  return text;
}

bool transcedence::grow(int32_t in_hero_index) const {
  return hero_mgr::instance().transcedence(static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
}

void build_transcedence_part(engine::game_object& io_part) {
  build_growth_children<action>(io_part);
  io_part.add_component<transcedence>();
}

}  // namespace ns_hero_ui::manage::hero_ability::transcedence
