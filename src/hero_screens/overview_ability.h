#pragma once
// The ability tab part of the hero overview: the normal attack, the skill
// and the ability description of a hero (widgets under "normal_attack",
// "skill", "ability_desc"), and a help button ("btn_help").
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "hero_screens/overview_widgets.h"
#include "ui/part_abstract.h"

namespace ns_hero_ui::overview::ui_ability {

class ability : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.overview.ui_ability.ability";
  void init() override;
  // (hero index, level, team, owned hero or none); false for fewer than four
  // values or a hero without a table row.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  // Each shown when set, hidden when it fails; false without the widget.
  bool set_normal_attack(const ns_unit::hero::hero_data* in_row, const ns_unit::hero::hero_info* in_info);
  bool set_skill(const ns_unit::hero::hero_data* in_row, const ns_unit::hero::hero_info* in_info);
  bool set_ability_desc(const ns_unit::hero::hero_data* in_row, team_type in_team);
  void onHelpClick();

 private:
  engine::ref<normal_attack> normal_attack_;
  engine::ref<skill> skill_;
  engine::ref<ability_desc> ability_desc_;
};

// Makes the part's children; the three widgets come from the links.
void build_ability_part(engine::game_object& io_part);

}  // namespace ns_hero_ui::overview::ui_ability
