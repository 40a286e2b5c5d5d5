#pragma once
// The soldier detail panel's ability sub-tab: the owned soldier's skill
// (the overviews' skill widget, with the soldier's skill attack and
// abilities after a forced stat refresh for the party scene) and a help
// button for the ability help. Children: skill, btn_help.
#include <cstdint>
#include <string_view>

#include "engine/ref.h"
#include "hero_screens/overview/unit_descs.h"
#include "ui/part_abstract.h"

namespace ns_soldier_ui::manage::manage::detail::ability {

class ability : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_soldier_ui.manage.manage.detail.ability.ability";
  void init() override;
  // [inventory index]; false for a negative index or a soldier not owned.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onHelpClick();
  ns_hero_ui::overview::skill* skill() const { return skill_.get(); }

 private:
  engine::ref<ns_hero_ui::overview::skill> skill_;
  bool did_init_ = false;
};

void build_ability_part(engine::game_object& io_part);

}  // namespace ns_soldier_ui::manage::manage::detail::ability
