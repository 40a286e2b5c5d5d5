/*
 * Shows an owned soldier's skill and opens the ability help. build_ability_part lays out the
 * children, init finds them by name once, and refresh redraws the skill for the inventory index it
 * is given.
 */
#include "hero_screens/soldier/detail_ability.h"

#include "abilities/ability_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/sound_helper.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/overview/unit_descs.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "ui/layout_refresh.h"
#include "ui/popup_widgets.h"

namespace ns_soldier_ui::manage::manage::detail::ability {

void ability::init() {
  if (did_init_) return;
  did_init_ = true;
  skill_ = ns_popup::find_widget<ns_hero_ui::overview::skill>(owner(), "skill", TAG);
  if (engine::game_object* help = owner()->find_child("btn_help"))
    if (auto* btn = help->get_component<engine::button>()) btn->add_on_click([this] { onHelpClick(); });
}

bool ability::refresh(const logic::enums::obj_list& in_obj_list) {
  init();
  const int32_t inventory = ns_hero_ui::int_at(in_obj_list, 0, 0);
  const auto soldier = inventory < 0 ? nullptr : ns_unit::soldier::soldier_info_mgr_my::instance().get_item(inventory);
  if (!soldier) return false;
  // Has to come before set_info, so the widget is given the soldier with its stats already brought
  // up to date for the party scene.
  soldier->refresh_stat(true, ns_hero_ui::party_scene());
  if (skill_) skill_->set_info(soldier.get());
  layout_refresh::dispatch_refresh();
  return true;
}

void ability::onHelpClick() {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_ability::ability_mgr::instance().show_ability_help_popup();
}

void build_ability_part(engine::game_object& io_part) {
  // The children come before the component, since init looks them up a single time and would not
  // pick up ones added later.
  ns_hero_ui::overview::build_skill(*ns_hero_ui::node(io_part, "skill"));
  ns_hero_ui::button_of(io_part, "btn_help");
  io_part.add_component<ability>();
}

}  // namespace ns_soldier_ui::manage::manage::detail::ability
