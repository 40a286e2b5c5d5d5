#pragma once
// The gold awakening sub-tab: what the next gold awakening needs (level 50,
// gold, upgrade ingredient C) and gives (3 more levels), up to 10.
#include <string>
#include <string_view>

#include "hero_screens/growth_panel.h"

namespace ns_hero_ui::manage::hero_ability::gold_awakening {

class action : public growth_action {
 public:
  // The material line alone.
  std::string str_need(const ns_unit::hero::hero_info& in_info) const override;
  static std::string str_need_item(int32_t in_lv);

 protected:
  int32_t level_of(const ns_unit::hero::hero_info& in_info) const override;
  bool is_max(int32_t in_lv) const override;
  std::string str_lv(int32_t in_lv) const override;
  ns_goods::goods_enum::goods_type cost_type() const override { return ns_goods::goods_enum::GOLD; }
  int32_t cost_of(int32_t in_lv) const override;
};

class gold_awakening : public growth_panel {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.hero_ability.gold_awakening.gold_awakening";

 protected:
  std::string str_desc(const ns_unit::hero::hero_info& in_info) const override;
  const char* title_key() const override { return "GOLD_AWAKENING"; }
  bool grow(int32_t in_hero_index) const override;
};

void build_gold_awakening_part(engine::game_object& io_part);

}  // namespace ns_hero_ui::manage::hero_ability::gold_awakening
