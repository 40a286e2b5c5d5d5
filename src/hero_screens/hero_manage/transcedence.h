#pragma once
// The transcendence sub-tab: what the next transcendence (up to 4) needs
// (level 70 + 10 per step, the hero's cards, upgrade ingredient A, rubies)
// and gives (7 % more of the five main stats, 10 more levels). The hero
// manager checks (also the awakening), pays and sends.
#include <string>
#include <string_view>

#include "hero_screens/growth_panel.h"

namespace ns_hero_ui::manage::hero_ability::transcedence {

class action : public growth_action {
 public:
  // "{0}\n{1}": the card line, then the ingredient line.
  std::string str_need(const ns_unit::hero::hero_info& in_info) const override;
  static std::string str_need_card(int32_t in_lv, int32_t in_card);
  static std::string str_need_item(int32_t in_lv);

 protected:
  int32_t level_of(const ns_unit::hero::hero_info& in_info) const override;
  bool is_max(int32_t in_lv) const override;
  std::string str_lv(int32_t in_lv) const override;
  ns_goods::goods_enum::goods_type cost_type() const override { return ns_goods::goods_enum::RUBY; }
  int32_t cost_of(int32_t in_lv) const override;
};

class transcedence : public growth_panel {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.hero_ability.transcedence.transcedence";

 protected:
  std::string str_desc(const ns_unit::hero::hero_info& in_info) const override;
  const char* title_key() const override { return "TRANSCEDENCE"; }
  const char* confirm_key() const override { return "TRANSCEDENCE_CONFIRM"; }
  bool grow(int32_t in_hero_index) const override;
};

void build_transcedence_part(engine::game_object& io_part);

}  // namespace ns_hero_ui::manage::hero_ability::transcedence
