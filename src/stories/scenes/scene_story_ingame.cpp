/*
 * Resets the battle frame for a cutscene, asks the skip question and stops the per-frame update
 * once the controller is leaving. The question's confirm runs through onSkip to the controller's
 * leave(), which sets the flag that update() reads. Scene and controller reach each other by
 * dynamic_cast, so a missing one or one of another class is passed over.
 */
#include "stories/scenes/scene_story_ingame.h"

#include "combat/bullet_mgr.h"
#include "combat/particle_mgr.h"
#include "engine/ref.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "stories/scenes/controller_story_ingame.h"
#include "ui/popup_mgr.h"
#include "ui/scroll.h"
#include "ui/tutorial_mgr.h"
#include "units/unit_mgr.h"

namespace ns_scene_story_ingame {

bool scene_story_ingame::reset(bool in_use_reset_time) {
  ns_scene_ingame::game_data_abstract* data = game_data();
  // Checked before anything is touched, so a refused reset leaves the battle as it was.
  if (data == nullptr) return false;
  data->reset();
  reset_controller();
  game_info_mgr::instance().set_is_scroll_enable(false);
  battle_mgr::instance().set_dead_all_team(ns_team::team_enum::NONE);
  ns_unit::unit_mgr::instance().set_need_check_tuto_after_attack(false);
  game_event_mgr& hub = game_event_mgr::instance();
  hub.dispatch_goods_visible(false);
  hub.dispatch_game_state_set(game_enum::INTRO);
  ns_bullet::bullet_mgr::instance().dispatch_reset();
  ns_particle::particle_mgr::instance().dispatch_reset(-1);
  if (ns_scroll::scroll* camera = scroll()) camera->reset_camera_pos();
  // Comes last so that the first state is entered on a cleared battle, with the camera already
  // back at its start.
  set_state_after_reset(in_use_reset_time);
  return true;
}

void scene_story_ingame::onSkipClick() {
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj on_confirm;
  // The popup keeps a copy of the handler; the scene may be gone when it is answered.
  const engine::ref<scene_story_ingame> self(this);
  // The handler asks the ref again when the player confirms, so a confirm after the scene is gone
  // does nothing.
  const subscription handle = on_confirm.connect([self](const logic::enums::obj_list& in_list) {
    if (scene_story_ingame* scene = self.get()) scene->onSkip(in_list);
  });
  ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("STORY"), lang.get_text("SKIP_CONFIRM"),
                                                            on_confirm, nullptr, {}, nullptr,
                                                            lang.get_text("CONFIRM"), true);
}

void scene_story_ingame::onSkip(const logic::enums::obj_list&) {
  if (ns_scene_story_ingame::controller_story_ingame* controller = controller_story_ingame()) controller->leave();
}

void scene_story_ingame::update() {
  const ns_scene_story_ingame::controller_story_ingame* controller = controller_story_ingame();
  // Only a leaving controller stops the update; a null one lets it run.
  if (controller != nullptr && controller->is_leaving()) return;
  scene_ingame_abstract::update();
}

ns_scene_story_ingame::controller_story_ingame* scene_story_ingame::controller_story_ingame() const {
  return dynamic_cast<ns_scene_story_ingame::controller_story_ingame*>(controller());
}

}  // namespace ns_scene_story_ingame
