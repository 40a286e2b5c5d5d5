#pragma once
// The awakening sub-tab: what the next awakening needs (level, star stones,
// upgrade ingredient B, duplicate cards) and gives (10 more levels and an
// ability), up to awakening 2.
#include <string>
#include <string_view>

#include "hero_screens/growth_panel.h"

namespace ns_hero_ui::manage::hero_ability::awakening {

class action : public growth_action {
 public:
  // "{0}\n{1}": the card line, then the material line.
  std::string str_need(const ns_unit::hero::hero_info& in_info) const override;
  static std::string str_need_card(int32_t in_lv, int32_t in_card);
  static std::string str_need_item(int32_t in_lv);

 protected:
  int32_t level_of(const ns_unit::hero::hero_info& in_info) const override;
  bool is_max(int32_t in_lv) const override;
  std::string str_lv(int32_t in_lv) const override;
  ns_goods::goods_enum::goods_type cost_type() const override { return ns_goods::goods_enum::STAR_STONE; }
  int32_t cost_of(int32_t in_lv) const override;
};

class awakeninig : public growth_panel {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.hero_ability.awakening.awakeninig";

 protected:
  std::string str_desc(const ns_unit::hero::hero_info& in_info) const override;
  const char* title_key() const override { return "AWAKENING"; }
  bool grow(int32_t in_hero_index) const override;
};

void build_awakening_part(engine::game_object& io_part);

}  // namespace ns_hero_ui::manage::hero_ability::awakening
