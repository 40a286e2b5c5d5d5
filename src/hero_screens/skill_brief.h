#pragma once
// The one-line skill summary of a hero or soldier: the skill's name in
// quotes and cyan, two spaces, the brief description with the unit's
// abilities applied. Reads its label from the child "txt" when not set.
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/battle_enums.h"
#include "frame/shared_enums.h"
#include "combat/skill_util_str.h"

namespace ns_ability {
class ability_container;
}
namespace ns_skill {
class skill_data;
}
namespace ns_unit {
struct unit_base_stat;
}
namespace ns_unit::hero {
class hero_data;
class hero_info;
}  // namespace ns_unit::hero
namespace ns_unit::soldier {
class soldier_data;
class soldier_info;
}  // namespace ns_unit::soldier

namespace ns_hero_ui::overview {

// What a skill use is made of, as the unit rows hold it.
struct skill_values {
  int32_t skill_index = -1;
  float ratio = 0.0f;
  float probability = 0.0f;
  float cooltime = 0.0f;
  float duration = 0.0f;
  float range = 0.0f;
  float range_circle = 0.0f;
  int32_t target_type = -1;
};

// The description values of a skill use: the unit's abilities applied to
// ratio, probability and duration (when they make effect values) and to the
// cooltime; removal allowed.
ns_skill::skill_desc_values make_desc_values(const ns_skill::skill_data& in_skill, const skill_values& in_values,
                                             int32_t in_skill_attack, const ns_ability::ability_container* in_abilities,
                                             bool in_use_brief);

class skill_brief : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.overview.skill_brief";
  static constexpr const char* NAME_COLOR = "#00FFFF";
  using abilities = ns_ability::ability_container;

  void set_txt_ref(engine::text* in_txt) { txt_ = in_txt; }
  void init();
  // Hides the label.
  bool reset();
  // An owned unit: its row, its current skill attack and abilities. No unit
  // resets; a unit without stats yet changes nothing. False either way.
  bool set_info(const ns_unit::hero::hero_info* in_info);
  bool set_info(const ns_unit::soldier::soldier_info* in_info);
  // A row (no row resets) or its base stat (none resets).
  bool set_info(const ns_unit::hero::hero_data* in_row, int32_t in_skill_attack, const abilities* in_abilities);
  bool set_info(const ns_unit::soldier::soldier_data* in_row, int32_t in_skill_attack, const abilities* in_abilities);
  bool set_info(const ns_unit::unit_base_stat* in_base_stat, int32_t in_skill_attack, const abilities* in_abilities);
  // Skill -1 resets; a skill missing from the table changes nothing. False both.
  bool set_info(const skill_values& in_values, int32_t in_skill_attack, const abilities* in_abilities,
                ns_team::team_enum::team_type in_team);
  // "{0}  {1}": the quoted name in cyan, then the description; shows the label.
  bool set_text(const ns_skill::skill_data* in_skill, std::string_view in_desc);

  int32_t skill_index() const { return skill_index_; }
  engine::text* txt() const { return txt_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::text> txt_;
  int32_t skill_index_ = -1;
};

}  // namespace ns_hero_ui::overview
