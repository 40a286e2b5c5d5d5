/*
 * Wires the popup's close button, its two tabs and their parts, and decides which tab shows. The
 * opening choice in set_info and a tab click both end in set_part, which switches the type first
 * and then refreshes the part that has become current.
 */
#include "services/mission_manage.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "services/mission_daily_info_mgr.h"
#include "services/mission_daily_reset_time_mgr.h"
#include "services/mission_info_mgr.h"

namespace ns_mission {

void mission_manage::init() {
  if (auto* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  if (!tabs) return;
  const lang_mgr& lang = lang_mgr::instance();
  part_base_.add_tab(MISSION_DAILY, tabs, "item_mission_daily", [this] { onClickTab(MISSION_DAILY); },
                     lang.get_text("MISSION_DAILY"));
  part_base_.add_tab(MISSION, tabs, "item_mission", [this] { onClickTab(MISSION); }, lang.get_text("MISSION"));
  part_base_.add_part(MISSION_DAILY, contents, "mission_daily");
  part_base_.add_part(MISSION, contents, "mission");
}

bool mission_manage::set_info(const obj_list&) {
  // With 0 daily and 1 leveled reward waiting the leveled tab opens; with 1 and 1, or 0 and 0, the
  // daily one does.
  const bool only_leveled = daily::mission_daily_info_mgr::instance().take_enable_count() < 1 &&
                            mission::mission_info_mgr::instance().take_enable_count() > 0;
  set_part(only_leveled ? MISSION : MISSION_DAILY);
  return true;
}

bool mission_manage::hide(bool in_use_tween) {
  // When the base class refuses the hide, the countdown is left running.
  if (!popup::hide(in_use_tween)) return false;
  daily::mission_daily_reset_time_mgr::instance().stop_timer();
  return true;
}

void mission_manage::dispose() {
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

void mission_manage::set_part(type in_type) {
  part_base_.set_type(in_type, false);
  part_base_.refresh_current_part(nullptr);
}

void mission_manage::onClickTab(type in_type) {
  // A click that did_click filters out makes no sound and refreshes nothing.
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_type);
}

}  // namespace ns_mission
