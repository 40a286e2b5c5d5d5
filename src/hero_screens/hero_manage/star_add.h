#pragma once
// The star add sub-tab: what the next star (up to 5) needs (the level cap,
// upgrade ingredient C, gold) and gives (10 more levels and an ability).
// The hero manager checks, pays and sends; the panel only shows and asks.
#include <string>
#include <string_view>

#include "hero_screens/growth_panel.h"

namespace ns_hero_ui::manage::hero_ability::star_add {

class action : public growth_action {
 public:
  std::string str_need(const ns_unit::hero::hero_info& in_info) const override;

 protected:
  // -1 (nothing shown) for a hero without a star.
  int32_t level_of(const ns_unit::hero::hero_info& in_info) const override;
  bool is_max(int32_t in_lv) const override;
  std::string str_lv(int32_t in_lv) const override;
  ns_goods::goods_enum::goods_type cost_type() const override { return ns_goods::goods_enum::GOLD; }
  int32_t cost_of(int32_t in_lv) const override;
};

class star_add : public growth_panel {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.hero_ability.star_add.star_add";

 protected:
  std::string str_desc(const ns_unit::hero::hero_info& in_info) const override;
  const char* title_key() const override { return "STAR_ADD"; }
  const char* confirm_key() const override { return "STAR_ADD_CONFIRM"; }
  bool grow(int32_t in_hero_index) const override;
};

void build_star_add_part(engine::game_object& io_part);

}  // namespace ns_hero_ui::manage::hero_ability::star_add
