#pragma once
// The growth tab's detail card: portrait, type and level summary, the
// summoned normal attack, the skill summary, the ability description and
// the review button. Children: pic, txt_info, normal_attack, skill,
// ability_desc, btn_review.
#include <cstdint>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "hero_screens/overview_widgets.h"
#include "hero_screens/skill_brief.h"
#include "ui/pic_units.h"

namespace ns_hero_ui::manage::hero_ability {

class detail : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.manage.hero_ability.detail";
  void init();
  // False when the player does not own the hero or the table lacks it.
  bool set_info(int32_t in_hero_index);
  overview::skill_brief* skill() const { return skill_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::text> txt_info_;
  engine::ref<overview::normal_attack_brief> normal_attack_;
  engine::ref<overview::skill_brief> skill_;
  engine::ref<overview::ability_desc_brief> ability_desc_;
  engine::ref<obj_review::review> btn_review_;
  bool did_init_ = false;
};

void build_detail(engine::game_object& io_card);

}  // namespace ns_hero_ui::manage::hero_ability
